// SPDX-License-Identifier: MIT
#include "platform/qtview/PicturePreparation.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPixmapCache>
#include <QTemporaryDir>
#include <functional>

#include "QtTest.h"
#include "platform/forms/Picture.h"
#include "platform/forms/PictureBox.h"
#include "platform/qtview/ControlWidgets.h"
#include "platform/qtview/FormWindow.h"

namespace {

// The executable's QApplication comes from QtViewTest.cpp's environment.

QString savedPicture(const QTemporaryDir& folder, const char* name, QSize size, const QColor& colour,
                     QImage::Format format) {
  QImage image(size, format);
  image.fill(colour);
  const QString file = folder.filePath(name);
  EXPECT_TRUE(image.save(file, "PNG"));
  return file;
}

TEST(PicturePreparationTest, EachPreparedPictureIsTheFilesPictureTakenOnce) {
  QTemporaryDir folder;
  struct Case {
    const char* name;
    QString file;
    QImage::Format kept;  // the format a pixmap of the display keeps
  } cases[] = {
      {"opaque picture", savedPicture(folder, "opaque.png", {7, 5}, Qt::red, QImage::Format_RGB32),
       QImage::Format_RGB32},
      {"picture with transparency",
       savedPicture(folder, "clear.png", {4, 9}, QColor(0, 0, 255, 100), QImage::Format_ARGB32),
       QImage::Format_ARGB32_Premultiplied},
      {"picture with an alpha channel it never uses",
       savedPicture(folder, "solid.png", {6, 3}, Qt::green, QImage::Format_ARGB32), QImage::Format_RGB32},
      {"16-bit picture with transparency",
       savedPicture(folder, "deep.png", {5, 2}, QColor(255, 0, 0, 50), QImage::Format_RGBA64),
       QImage::Format_ARGB32_Premultiplied},
  };
  qtview::PicturePreparation preparation;
  std::vector<std::pair<QString, QString>> pictures;
  for (const Case& c : cases) pictures.emplace_back(c.file, c.file);
  preparation.prepare(pictures);
  preparation.prepare(pictures);  // under way already: not decoded a second time
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<QImage> taken = preparation.take(c.file);
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->format(), c.kept);
    // Held by nothing else: the pixmap made from it takes its pixels as they are, without a copy.
    EXPECT_TRUE(taken->isDetached());
    EXPECT_EQ(*taken, QImage(c.file).convertToFormat(c.kept));
    EXPECT_FALSE(preparation.take(c.file).has_value()) << "taken once";
  }
  EXPECT_FALSE(preparation.take("never asked for").has_value());
}

TEST(PicturePreparationTest, AFileThatIsNoPictureGivesANullImage) {
  QTemporaryDir folder;
  const QString text = folder.filePath("notes.png");
  QFile file(text);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("no picture");
  file.close();
  qtview::PicturePreparation preparation;
  preparation.prepare({{text, text}, {"missing", folder.filePath("missing.png")}});
  for (const char* key : {"notes", "missing"}) {
    SCOPED_TRACE(key);
    std::optional<QImage> taken = preparation.take(key == std::string("notes") ? text : QString("missing"));
    ASSERT_TRUE(taken.has_value());
    EXPECT_TRUE(taken->isNull());
  }
}

class PreparedWindowTest : public QtTest {};

// A window with one picture box, its picture designed; the Load handler can act on the picture.
class PictureForm : public forms::Form {
 public:
  explicit PictureForm(const QString& designed) : Form("frmPicture") {
    setWidth(3000);
    setHeight(2000);
    picBox.move(0, 0, 1500, 1500);
    if (!designed.isEmpty()) picBox.setPicture(forms::loadPicture(designed.toStdString()));
  }
  forms::PictureBox picBox{*this, "picBox"};
  std::function<void()> onLoad;

 protected:
  void Form_Load() override { onLoad(); }
};

QImage shownPicture(qtview::QtView& view, PictureForm& form) {
  auto* box = qobject_cast<QLabel*>(view.windowOf(form)->widgetOf(&form.picBox));
  return box ? box->pixmap().toImage() : QImage();
}

// The window's pictures are decoded while it loads; a file written again after that is a new picture,
// and the window shows what the file holds when it is built.
TEST_F(PreparedWindowTest, AWindowShowsThePictureItsFileHoldsWhenItIsBuilt) {
  QTemporaryDir folder;
  const QString file = savedPicture(folder, "banner.png", {30, 10}, Qt::red, QImage::Format_RGB32);
  auto form = app.create<PictureForm>(file);
  form->onLoad = [&] {
    // After the preparation decoded it: written anew, of another size and colour.
    ASSERT_NE(qtview::PicturePreparation::current(), nullptr);
    qtview::PicturePreparation::current()->waitUntilDecoded();
    ASSERT_TRUE(QFile::remove(file));
    savedPicture(folder, "banner.png", {20, 120}, Qt::blue, QImage::Format_RGB32);
  };
  form->show();
  const QImage shown = shownPicture(view, *form);
  EXPECT_EQ(shown.size(), QSize(20, 120));
  EXPECT_EQ(shown.pixelColor(5, 5), QColor(Qt::blue));
}

// A picture prepared for a control that the Load handler gave another picture is not held for the
// view's life: it goes to the pixmap cache, which bounds what pictures hold.
TEST_F(PreparedWindowTest, APictureTheLoadHandlerReplacedGoesToTheBoundedCache) {
  QTemporaryDir folder;
  const QString designed = savedPicture(folder, "designed.png", {8, 8}, Qt::red, QImage::Format_RGB32);
  const QString loaded = savedPicture(folder, "loaded.png", {8, 8}, Qt::blue, QImage::Format_RGB32);
  auto form = app.create<PictureForm>(designed);
  form->onLoad = [&] { form->picBox.setPicture(forms::loadPicture(loaded.toStdString())); };
  form->show();
  EXPECT_EQ(shownPicture(view, *form).pixelColor(4, 4), QColor(Qt::blue));
  // The decoding may still run when the window is shown.
  ASSERT_NE(qtview::PicturePreparation::current(), nullptr);
  qtview::PicturePreparation::current()->waitUntilDecoded();
  qtview::cachePreparedPictures();
  QPixmap cached;
  ASSERT_TRUE(QPixmapCache::find(qtview::pictureKey(designed), &cached));
  EXPECT_EQ(cached.toImage().pixelColor(4, 4), QColor(Qt::red));
  EXPECT_FALSE(qtview::PicturePreparation::current()->take(qtview::pictureKey(designed)).has_value());
}

TEST_F(PreparedWindowTest, AWindowKeepsItsMenuBarInsideItself) {
  auto form = app.create<PictureForm>(QString());
  form->onLoad = [] {};
  form->show();
  EXPECT_FALSE(view.windowOf(*form)->menuBar()->isNativeMenuBar());
}

}  // namespace
