// SPDX-License-Identifier: MIT
// Writes a picture as a GIF file, the format the windows' picture names promise.
#pragma once

#include <QImage>
#include <QString>

namespace pictures {

// The picture in at most 256 colours, without transparency. False with `error` set when the file
// cannot be written.
bool saveGif(const QImage& image, const QString& file, QString& error);

}  // namespace pictures
