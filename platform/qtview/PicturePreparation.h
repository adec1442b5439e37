// SPDX-License-Identifier: MIT
// Decodes a window's pictures on a worker thread while the window loads, so that building it finds them
// ready instead of decoding one after another on the user's time (the first decoding also loads the
// image plugins).
#pragma once

#include <QImage>
#include <QString>
#include <future>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

namespace qtview {

class PicturePreparation {
 public:
  PicturePreparation() = default;
  ~PicturePreparation();  // waits for the decodings under way
  PicturePreparation(const PicturePreparation&) = delete;
  PicturePreparation& operator=(const PicturePreparation&) = delete;

  // Starts decoding the files, each known by its cache key; keys already under way are skipped.
  void prepare(const std::vector<std::pair<QString, QString>>& keysAndFiles);
  // The picture decoded for `key`, waiting for it if it is under way; nullopt when it was never asked
  // for. A file that cannot be decoded gives a null image. Each prepared picture is taken once.
  std::optional<QImage> take(const QString& key);
  // The pictures decoded and not taken (a Load handler gave the control another picture), by key; they
  // leave the preparation.
  std::vector<std::pair<QString, QImage>> takeFinished();
  // Waits until every picture under way is decoded, taking none (tests: a file written after this is
  // surely not the one decoded).
  void waitUntilDecoded();

  // The preparation of the view that shows the windows; none without a view.
  static PicturePreparation* current();
  static void setCurrent(PicturePreparation* preparation);

 private:
  std::mutex mutex_;
  std::unordered_map<QString, std::future<QImage>> prepared_;
  std::vector<std::future<void>> workers_;
};

}  // namespace qtview
