// SPDX-License-Identifier: MIT
#include "platform/qtview/PicturePreparation.h"

#include <memory>

namespace qtview {
namespace {

PicturePreparation* currentPreparation = nullptr;

bool everyPixelOpaque(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(line[x]) != 255) return false;
  }
  return true;
}

// Already in the format a pixmap of this display keeps, so that turning it into one copies nothing:
// a picture saved with an alpha channel that it never uses is kept as an opaque one, as the pixmap does.
QImage decode(const QString& file) {
  QImage image(file);
  if (image.isNull()) return image;
  if (!image.hasAlphaChannel()) return image.convertToFormat(QImage::Format_RGB32);
  // Most pictures decode as ARGB32, whose alpha can be read as it is: an opaque one is not converted.
  if (image.format() != QImage::Format_ARGB32)
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (everyPixelOpaque(image)) {
    image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
  }
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

struct Job {
  QString file;
  std::promise<QImage> done;
};

}  // namespace

PicturePreparation::~PicturePreparation() {
  for (auto& worker : workers_) worker.wait();
  if (currentPreparation == this) currentPreparation = nullptr;
}

void PicturePreparation::prepare(const std::vector<std::pair<QString, QString>>& keysAndFiles) {
  auto jobs = std::make_shared<std::vector<Job>>();
  std::lock_guard lock(mutex_);
  for (const auto& [key, file] : keysAndFiles) {
    if (prepared_.count(key)) continue;
    jobs->push_back({file, {}});
    prepared_.emplace(key, jobs->back().done.get_future());
  }
  // Finished workers are let go here, on the thread that started them.
  std::erase_if(workers_, [](std::future<void>& worker) {
    return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  if (jobs->empty()) return;
  // One worker, in the order of the window's controls: the window takes them in that order.
  workers_.push_back(std::async(std::launch::async, [jobs] {
    for (Job& job : *jobs) {
      try {
        job.done.set_value(decode(job.file));
      } catch (...) {
        job.done.set_value(QImage());  // out of memory: the window decodes it itself, or shows none
      }
    }
  }));
}

std::optional<QImage> PicturePreparation::take(const QString& key) {
  std::future<QImage> picture;
  {
    std::lock_guard lock(mutex_);
    auto it = prepared_.find(key);
    if (it == prepared_.end()) return std::nullopt;
    picture = std::move(it->second);
    prepared_.erase(it);
  }
  // Moved out of the worker's result: an image shared with it would be copied once more on its way
  // into a pixmap.
  return picture.get();
}

std::vector<std::pair<QString, QImage>> PicturePreparation::takeFinished() {
  std::vector<std::pair<QString, QImage>> finished;
  std::lock_guard lock(mutex_);
  for (auto it = prepared_.begin(); it != prepared_.end();) {
    if (it->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      ++it;
      continue;
    }
    finished.emplace_back(it->first, it->second.get());
    it = prepared_.erase(it);
  }
  return finished;
}

void PicturePreparation::waitUntilDecoded() {
  std::lock_guard lock(mutex_);
  for (auto& [key, picture] : prepared_) picture.wait();
}

PicturePreparation* PicturePreparation::current() {
  return currentPreparation;
}

void PicturePreparation::setCurrent(PicturePreparation* preparation) {
  currentPreparation = preparation;
}

}  // namespace qtview
