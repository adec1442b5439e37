// SPDX-License-Identifier: MIT
#include "platform/qtview/ControlWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPixmapCache>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QTableWidget>
#include <map>

#include "platform/forms/AccessibleName.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/Line.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ScrollBar.h"
#include "platform/forms/Slider.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/TextBox.h"
#include "platform/qtview/FrameWidget.h"
#include "platform/qtview/GridWidget.h"
#include "platform/qtview/LineWidget.h"
#include "platform/qtview/Look.h"
#include "platform/qtview/OptionButtonAccessible.h"
#include "platform/qtview/PicturePreparation.h"
#include "platform/qtview/StatusBarWidget.h"

namespace qtview {

using forms::ControlKind;
using forms::Property;

namespace {

// A check box or option button whose next state the runtime decides (an option's group, a grayed box):
// a click only reports the user's input, and the runtime's new value comes back as any change does.
// Whatever turns the box by other means (an accessibility client's "Toggle") is the user's input too.
template <class Button>
class RuntimeCheckedButton : public Button {
 public:
  using Button::Button;

 protected:
  // Qt calls this on each click before it emits clicked(). Doing nothing leaves the check state
  // alone until applyOwn sets the control's value; the base classes would toggle the box here and
  // show a state the runtime has not decided.
  void nextCheckState() override {}
};

// The map is built on the first call, so a registration made while other static objects are still
// being initialised already finds it constructed.
std::map<std::string, CustomWidget>& customWidgets() {
  static std::map<std::string, CustomWidget> registry;
  return registry;
}

// Reads the bytes as UTF-8, as QString::fromStdString does.
QString q(const std::string& text) {
  return QString::fromStdString(text);
}

// Gives the horizontal flag only; callers that need a vertical one add it with "|". Left leaves
// the switch and shares the final return with any value outside the enum.
Qt::Alignment horizontal(forms::Alignment a) {
  switch (a) {
    case forms::Alignment::Right:
      return Qt::AlignRight;
    case forms::Alignment::Center:
      return Qt::AlignHCenter;
    case forms::Alignment::Left:
      break;
  }
  return Qt::AlignLeft;
}

// A label shows its caption as the window system did: "&&" as one "&", and the "&" that marks an access
// key not at all ("Parting && Grooving" reads "Parting & Grooving").
QString labelText(const std::string& caption) {
  return q(forms::shownCaption(caption));
}

// Sets each colour in three roles because Qt's widget classes read different ones: a label takes
// WindowText and Window, a line edit Text and Base. `fill` decides only whether Qt paints the
// background before the widget draws itself, so a transparent label passes false and still gets
// its text colour.
void setColors(forms::Control& c, QWidget& w, bool fill) {
  QPalette p = w.palette();
  QColor fore = mapColor(c.foreColor(), w);
  QColor back = mapColor(c.backColor(), w);
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) p.setColor(role, fore);
  for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) p.setColor(role, back);
  w.setPalette(p);
  w.setAutoFillBackground(fill);
}

// Kinds that carry no picture give nullptr, which preparePictures skips. The pointer refers into
// the control and is valid no longer than the control is.
const forms::Picture* pictureOf(const forms::Control& control) {
  switch (control.kind()) {
    case ControlKind::CommandButton:
      return &static_cast<const forms::CommandButton&>(control).picture();
    case ControlKind::Image:
      return &static_cast<const forms::Image&>(control).picture();
    case ControlKind::PictureBox:
      return &static_cast<const forms::PictureBox&>(control).picture();
    default:
      return nullptr;
  }
}

// Pictures are decoded once: the view applies a control's look again after every input.
QPixmap pixmapOf(const forms::Picture& picture) {
  if (picture.empty()) return {};
  const QFileInfo file(q(picture.file));
  // The key changes with the file's time and size, so a picture rewritten on disk misses the cache
  // and is decoded again.
  const QString key = pictureKey(file.filePath());
  QPixmap pixmap;
  if (QPixmapCache::find(key, &pixmap)) return pixmap;
  PicturePreparation* preparation = PicturePreparation::current();
  // An image decoded ahead of time is used up here; without one, or with a null one, the file is
  // loaded on the spot.
  std::optional<QImage> prepared = preparation ? preparation->take(key) : std::nullopt;
  if (prepared && !prepared->isNull())
    pixmap = QPixmap::fromImage(std::move(*prepared));
  else
    pixmap.load(file.absoluteFilePath());
  // A failed load is not cached, so a file that turns up later is found the next time the
  // control's look is applied.
  if (!pixmap.isNull()) QPixmapCache::insert(key, pixmap);
  return pixmap;
}

// A button's picture keeps its own size, scaled as the twips are: Qt would draw it at 16 pixels and
// never enlarges an icon's pixmap by itself.
void applyButtonPicture(const forms::Picture& picture, QPushButton& button, const Scale& scale) {
  QPixmap pixmap = pixmapOf(picture);
  const QSize size(scale.px(picture.widthTwips()), scale.px(picture.heightTwips()));
  // scaled() returns a new pixmap and leaves the cached one at the file's own size, so two buttons
  // can show one file at different sizes. Width and height are met exactly, without regard to the
  // proportions.
  if (!pixmap.isNull() && size.isValid() && pixmap.size() != size)
    pixmap = pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // An empty pixmap makes an empty icon, which is how a button loses a picture that was taken
  // away. The icon size is set along with a real picture, because Qt would otherwise shrink it to
  // the style's icon size.
  button.setIcon(QIcon(pixmap));
  if (!pixmap.isNull()) button.setIconSize(pixmap.size());
}

// A frameless label keeps the accent room of its first line above it (Look.h); a framed one has its
// frame and indent there.
void keepAccentRoom(QLabel& label) {
  // Only the text up to the first line break is measured, as the lines below it have the line
  // above for room. The result depends on the text, the font and the frame style, so this has to
  // run again after any of them changes.
  const QString first = label.text().section(QLatin1Char('\n'), 0, 0);
  const int top = label.frameStyle() == QFrame::NoFrame ? accentRoom(label.font(), first) : 0;
  if (label.contentsMargins().top() != top) label.setContentsMargins(0, top, 0, 0);
}

void applyLabel(forms::Label& l, QLabel& w) {
  w.setText(labelText(l.caption()));
  w.setAlignment(horizontal(l.alignment()) | Qt::AlignTop);
  w.setWordWrap(true);
  w.setFrameStyle(l.borderStyle() == forms::BorderStyle::FixedSingle ? QFrame::Panel | QFrame::Sunken
                                                                     : QFrame::NoFrame);
  // Comes after setText and setFrameStyle, since it reads both back from the widget.
  keepAccentRoom(w);
  setColors(l, w, l.backStyle() == forms::BackStyle::Opaque);
}

void applyTextBox(forms::TextBox& t, QLineEdit& w) {
  // Setting text, cursor or selection from here must not come back as an edit by the user, so the
  // widget's signals are held until the function returns.
  QSignalBlocker block(&w);
  // Setting equal text again would still move the cursor to the end and drop the undo history, so
  // it is set only when it differs.
  if (w.text() != q(t.text())) w.setText(q(t.text()));
  w.setAlignment(horizontal(t.alignment()) | Qt::AlignVCenter);
  w.setReadOnly(t.locked());
  // A MaxLength of 0 means no limit of its own; 32767 is the line edit's default limit.
  w.setMaxLength(t.maxLength() > 0 ? t.maxLength() : 32767);
  w.setFrame(t.borderStyle() != forms::BorderStyle::None);
  // With a length of 0 the cursor is placed instead, which also clears a selection left from
  // before: SelStart 3 and SelLength 0 put the cursor after the third character.
  if (t.selLength() > 0)
    w.setSelection(t.selStart(), t.selLength());
  else
    w.setCursorPosition(t.selStart());
  setColors(t, w, false);
}

// Serves both list kinds: the entries are gathered once, then the widget's class picks the branch.
// Signals are blocked because refilling the list or moving the current entry would otherwise look
// like a choice by the user.
void applyList(forms::ListControl& l, QWidget& w) {
  QSignalBlocker block(&w);
  QStringList entries;
  for (int i = 0; i < l.listCount(); ++i) entries << q(l.list(i));
  if (auto* combo = qobject_cast<QComboBox*>(&w)) {
    // Holds because createWidget makes a QComboBox for no built-in kind but ComboBox.
    auto& c = static_cast<forms::ComboBox&>(l);
    combo->setEditable(c.style() != forms::ComboStyle::DropDownList);
    QStringList current;
    for (int i = 0; i < combo->count(); ++i) current << combo->itemText(i);
    // The list is rebuilt only when an entry, its place or the number of entries differs;
    // otherwise the existing items stay and just the current one is set again.
    if (current != entries) {
      combo->clear();
      combo->addItems(entries);
    }
    // An index of -1 selects nothing, in Qt as in the list.
    combo->setCurrentIndex(l.listIndex());
    // Must follow setCurrentIndex, which writes the chosen entry into the edit field. With index
    // -1 and text "abc" the field would otherwise end up without the typed "abc".
    if (combo->isEditable()) combo->setEditText(q(c.text()));
  } else if (auto* list = qobject_cast<QListWidget*>(&w)) {
    QStringList current;
    for (int i = 0; i < list->count(); ++i) current << list->item(i)->text();
    if (current != entries) {
      list->clear();
      list->addItems(entries);
    }
    list->setCurrentRow(l.listIndex());
  }
  setColors(l, w, false);
}

void applyGrid(forms::Grid& g, QTableWidget& w, const Scale& scale) {
  QSignalBlocker block(&w);
  // The counts come first: Qt deletes the items of rows and columns that fall away, and setItem
  // below needs the cell to exist.
  w.setRowCount(g.rows());
  w.setColumnCount(g.cols());
  // System colours come from the application's palette: the table's own carries the grid's BackColor in
  // every role.
  const QPalette desktop = QApplication::palette(&w);
  const QColor fixedBack = desktop.color(QPalette::Button);
  QFont boldFont = w.font();
  boldFont.setBold(true);
  for (int r = 0; r < g.rows(); ++r) {
    for (int c = 0; c < g.cols(); ++c) {
      QTableWidgetItem* item = w.item(r, c);
      if (!item) {
        w.setItem(r, c, new QTableWidgetItem());  // owned by the table
        item = w.item(r, c);
        // ItemIsEditable is left out, so Qt opens no editor in a cell.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      }
      item->setText(q(g.textMatrix(r, c)));
      item->setTextAlignment(horizontal(g.cellAlignment(r, c)) | Qt::AlignVCenter);
      const forms::Color own = g.cellBackColor(r, c);
      // With one fixed row and no fixed column, cell (0, 2) is fixed and cell (1, 2) is not.
      const bool fixed = r < g.fixedRows() || c < g.fixedCols();
      // A cell colour of 0 counts as none. The cell's own colour wins over the fixed cells' button
      // colour; the empty brush lets the table's background show and also removes a colour set
      // earlier.
      item->setBackground(own != 0 ? QBrush(mapColor(own, desktop)) : fixed ? QBrush(fixedBack) : QBrush());
      // An invalid QVariant removes the item's font, so a cell that is no longer bold goes back to
      // the table's own.
      item->setData(Qt::FontRole, g.cellFontBold(r, c) ? QVariant(boldFont) : QVariant());
    }
  }
  // The grid's default sizes: rows of 240 twips, columns of 960.
  w.verticalHeader()->setMinimumSectionSize(1);
  w.verticalHeader()->setDefaultSectionSize(scale.px(240));
  for (int r = 0; r < g.rows(); ++r) w.setRowHeight(r, scale.px(240));
  // A negative width asks for the default of 960 twips, 64 pixels at 96 dpi. A width of 0 is
  // passed on as it is and leaves the column no room.
  for (int c = 0; c < g.cols(); ++c) w.setColumnWidth(c, scale.px(g.colWidth(c) < 0 ? 960 : g.colWidth(c)));
  // Any QTableWidget is accepted, but only a GridWidget knows about fixed rows.
  if (auto* grid = dynamic_cast<GridWidget*>(&w)) grid->setFixedRows(g.fixedRows());
  // Done after the rows and columns exist, as Qt cannot make a cell current that is not there; an
  // empty grid has none.
  if (g.rows() > 0) w.setCurrentCell(g.row(), g.col());
  setColors(g, w, false);
}

// Sets everything a kind has beyond the common properties, whichever of them changed, so it has to
// give the same result when run again. The casts are unchecked: each branch relies on createWidget
// having made that class for the kind, and a change to one needs the same change in the other.
void applyOwn(forms::Control& c, QWidget& w, const Scale& scale) {
  switch (c.kind()) {
    case ControlKind::Label:
      applyLabel(static_cast<forms::Label&>(c), static_cast<QLabel&>(w));
      break;
    case ControlKind::TextBox:
      applyTextBox(static_cast<forms::TextBox&>(c), static_cast<QLineEdit&>(w));
      break;
    case ControlKind::ComboBox:
    case ControlKind::ListBox:
      applyList(static_cast<forms::ListControl&>(c), w);
      break;
    case ControlKind::CheckBox: {
      auto& box = static_cast<QCheckBox&>(w);
      QSignalBlocker block(&box);
      auto& check = static_cast<forms::CheckBox&>(c);
      // The caption goes in with its "&" marks, which Qt's buttons read as access keys themselves;
      // a label needs labelText instead.
      box.setText(q(check.caption()));
      // Set both ways because Qt turns the third state on by itself for PartiallyChecked but never
      // off again: a box that goes from Grayed to Checked must become an ordinary two-state box.
      box.setTristate(check.value() == forms::CheckBox::Grayed);
      box.setCheckState(check.value() == forms::CheckBox::Checked  ? Qt::Checked
                        : check.value() == forms::CheckBox::Grayed ? Qt::PartiallyChecked
                                                                   : Qt::Unchecked);
      setColors(c, w, true);
      break;
    }
    case ControlKind::OptionButton: {
      auto& radio = static_cast<QRadioButton&>(w);
      QSignalBlocker block(&radio);
      radio.setText(q(static_cast<forms::OptionButton&>(c).caption()));
      // Unchecking works only because createWidget turns autoExclusive off; Qt ignores
      // setChecked(false) on the checked button of an exclusive group.
      radio.setChecked(static_cast<forms::OptionButton&>(c).value());
      setColors(c, w, true);
      break;
    }
    case ControlKind::CommandButton: {
      auto& button = static_cast<QPushButton&>(w);
      auto& cmd = static_cast<forms::CommandButton&>(c);
      // Colours are not set for a command button: its look is left to the style.
      button.setText(q(cmd.caption()));
      button.setDefault(cmd.isDefault());
      applyButtonPicture(cmd.picture(), button, scale);
      break;
    }
    case ControlKind::Frame: {
      auto& frame = static_cast<FrameWidget&>(w);
      frame.setCaption(q(static_cast<forms::Frame&>(c).caption()));
      frame.setBordered(static_cast<forms::Frame&>(c).borderStyle() != forms::BorderStyle::None);
      setColors(c, w, true);
      break;
    }
    case ControlKind::Image: {
      auto& image = static_cast<forms::Image&>(c);
      auto& label = static_cast<QLabel&>(w);
      label.setPixmap(pixmapOf(image.picture()));
      // When stretched, the pixmap fills the label and the alignment has no effect; otherwise it
      // stands at its own size in the top left corner and the label cuts the rest.
      label.setScaledContents(image.stretch());
      label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
      label.setFrameStyle(image.borderStyle() == forms::BorderStyle::FixedSingle ? QFrame::Box
                                                                                 : QFrame::NoFrame);
      break;
    }
    case ControlKind::PictureBox: {
      auto& box = static_cast<forms::PictureBox&>(c);
      auto& label = static_cast<QLabel&>(w);
      label.setPixmap(pixmapOf(box.picture()));
      label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
      label.setFrameStyle(box.borderStyle() == forms::BorderStyle::FixedSingle
                              ? QFrame::Panel | QFrame::Sunken
                              : QFrame::NoFrame);
      setColors(c, w, true);
      break;
    }
    case ControlKind::Line: {
      auto& line = static_cast<forms::Line&>(c);
      forms::Rect b = line.bounds();
      // The ends are given in the container's twips while the widget starts at the line's bounds,
      // so the corner is taken off before scaling: with bounds from (300, 240), an end at (600,
      // 240) becomes (300, 0).
      QLine l(scale.px(line.x1() - b.left), scale.px(line.y1() - b.top), scale.px(line.x2() - b.left),
              scale.px(line.y2() - b.top));
      static_cast<LineWidget&>(w).setLine(l, mapColor(line.borderColor(), w), line.borderWidth());
      break;
    }
    case ControlKind::StatusBar: {
      auto& bar = static_cast<forms::StatusBar&>(c);
      std::vector<StatusBarWidget::Panel> panels;
      // Panels are numbered from 1, so the last one is panelCount() itself.
      for (int i = 1; i <= bar.panelCount(); ++i)
        panels.push_back({q(bar.panelText(i)), scale.px(bar.panelWidth(i))});
      static_cast<StatusBarWidget&>(w).setPanels(panels);
      break;
    }
    case ControlKind::Grid:
      applyGrid(static_cast<forms::Grid&>(c), static_cast<QTableWidget&>(w), scale);
      break;
    case ControlKind::Slider: {
      auto& s = static_cast<forms::Slider&>(c);
      auto& slider = static_cast<QSlider&>(w);
      QSignalBlocker block(&slider);
      // The range goes before the value, which Qt clamps to the range in force: moving from 0..10
      // to 0..100 with value 50 would stop at 10 the other way round.
      slider.setRange(s.min(), s.max());
      slider.setValue(s.value());
      slider.setSingleStep(s.smallChange());
      slider.setPageStep(s.largeChange());
      slider.setTickInterval(s.tickFrequency());
      slider.setTickPosition(QSlider::TicksBelow);
      break;
    }
    case ControlKind::ScrollBar: {
      auto& s = static_cast<forms::ScrollBar&>(c);
      auto& bar = static_cast<QScrollBar&>(w);
      QSignalBlocker block(&bar);
      bar.setOrientation(s.orientation() == forms::Orientation::Horizontal ? Qt::Horizontal : Qt::Vertical);
      // Qt needs the smaller bound first. A bar with Min 100 and Max 0 gets the range 0..100, and
      // scrollBarPosition turns its value round to match.
      bar.setRange(std::min(s.min(), s.max()), std::max(s.min(), s.max()));
      bar.setValue(scrollBarPosition(s, s.value()));
      bar.setSingleStep(s.smallChange());
      bar.setPageStep(s.largeChange());
      break;
    }
    default:
      break;
  }
}

}  // namespace

void registerCustomWidget(const std::string& typeName, CustomWidget widget) {
  // Registering a type name again replaces its entry. Widgets that already exist use the new one
  // too, because applyProperty looks the entry up on every call.
  customWidgets()[typeName] = std::move(widget);
}

// Qt's arrows and trough add to the value downwards whatever the appearance, so a range that runs
// from a larger Min to a smaller Max is mirrored rather than drawn inverted: Min stays at the top and
// the arrow at the bottom moves towards Max.
int scrollBarPosition(const forms::ScrollBar& bar, int value) {
  // With Min 100 and Max 0, value 100 gives position 0 at the top, 30 gives 70 and 0 gives 100.
  // Applying the same formula to a position gives the value back.
  return bar.min() > bar.max() ? bar.min() + bar.max() - value : value;
}

void preparePictures(const forms::Form& form) {
  PicturePreparation* preparation = PicturePreparation::current();
  // Without a preparation nothing is lost but time: pixmapOf then loads each picture when it is
  // first needed.
  if (!preparation) return;
  std::vector<std::pair<QString, QString>> pictures;
  for (const forms::Control* control : form.controls()) {
    const forms::Picture* picture = pictureOf(*control);
    if (!picture || picture->empty()) continue;
    QString file = q(picture->file);
    // Must equal the key pixmapOf builds, or the prepared image is never taken. Both go through
    // the absolute path, so a relative name gives the same key in both places.
    QString key = pictureKey(file);
    if (QPixmap cached; QPixmapCache::find(key, &cached)) continue;
    pictures.emplace_back(std::move(key), std::move(file));
  }
  preparation->prepare(pictures);
}

void cachePreparedPictures() {
  PicturePreparation* preparation = PicturePreparation::current();
  if (!preparation) return;
  // Turns the finished images into pixmaps, which belong to the GUI thread, so this has to be
  // called there. Null images are dropped, and pixmapOf then tries the file itself.
  for (auto& [key, image] : preparation->takeFinished())
    if (!image.isNull()) QPixmapCache::insert(key, QPixmap::fromImage(std::move(image)));
}

QString pictureKey(const QString& file) {
  const QFileInfo info(file);
  // Absolute path, time of last change in milliseconds and size in bytes, for example
  // "/pics/a.bmp@1000#5120". Different spellings of a relative path that resolve to the same
  // absolute path share one cache entry.
  return info.absoluteFilePath() + '@' + QString::number(info.lastModified().toMSecsSinceEpoch()) + '#' +
         QString::number(info.size());
}

bool isLightweight(const forms::Control& control) {
  auto k = control.kind();
  // A PictureBox does not count, although its widget is a QLabel like those of Label and Image.
  return k == ControlKind::Label || k == ControlKind::Image || k == ControlKind::Line;
}

// Widgets are owned by their parent widget, as Qt does.
QWidget* createWidget(forms::Control& control, QWidget* parent) {
  // Gives nullptr for kinds that have no widget of their own and for a custom type without a
  // registered `create`, so the caller must check. The widget comes back bare; applyAll gives it
  // its look and place.
  switch (control.kind()) {
    case ControlKind::Label:
    case ControlKind::Image:
    case ControlKind::PictureBox:
      return new QLabel(parent);
    case ControlKind::TextBox:
      return new QLineEdit(parent);
    case ControlKind::ComboBox:
      return new QComboBox(parent);
    case ControlKind::ListBox:
      return new QListWidget(parent);
    case ControlKind::CheckBox:
      return new RuntimeCheckedButton<QCheckBox>(parent);
    case ControlKind::OptionButton: {
      auto* radio = new RuntimeCheckedButton<QRadioButton>(parent);
      radio->setAutoExclusive(false);  // the runtime keeps the group; a group may have none selected
      // Runs for every option button made, so it has to bear being called repeatedly.
      installOptionButtonAccessibility();
      return radio;
    }
    case ControlKind::CommandButton: {
      auto* button = new QPushButton(parent);
      // Inside a QDialog Qt would let any focused button take over as the default one; here only
      // the control's isDefault() decides.
      button->setAutoDefault(false);
      return button;
    }
    case ControlKind::Frame:
      return new FrameWidget(parent);
    case ControlKind::Line:
      return new LineWidget(parent);
    case ControlKind::StatusBar:
      return new StatusBarWidget(parent);
    case ControlKind::Grid:
      return new GridWidget(parent);
    case ControlKind::Slider:
      return new QSlider(Qt::Horizontal, parent);
    case ControlKind::ScrollBar:
      // Only a starting value: applyOwn sets the control's real orientation.
      return new QScrollBar(Qt::Horizontal, parent);
    case ControlKind::Custom: {
      auto it = customWidgets().find(control.typeName());
      return it != customWidgets().end() && it->second.create ? it->second.create(control, parent) : nullptr;
    }
    case ControlKind::Timer:
    case ControlKind::Menu:
    case ControlKind::CommonDialog:
      break;
  }
  return nullptr;
}

void applyProperty(forms::Control& c, QWidget& w, Property property, const Scale& scale) {
  if (c.kind() == ControlKind::Custom) {
    // A custom type's own `apply` runs first and for every property; the switch below then still
    // does the common part, such as enabling, geometry and font.
    auto it = customWidgets().find(c.typeName());
    if (it != customWidgets().end() && it->second.apply) it->second.apply(c, w, property, scale);
  }
  switch (property) {
    case Property::Enabled:
      w.setEnabled(c.enabled());
      // A disabled text box laid over a button is the button's caption: the user's click belongs to the
      // button beneath, not to the window behind both.
      if (c.kind() == ControlKind::TextBox) w.setAttribute(Qt::WA_TransparentForMouseEvents, !c.enabled());
      return;
    case Property::Visible:
      w.setVisible(c.visible());
      return;
    case Property::Geometry: {
      QRect r = scale.rect(c.bounds());
      if (c.kind() == ControlKind::Line)
        r.adjust(0, 0, 1, 1);  // a vertical or horizontal line is one pixel wide
      w.setGeometry(r);
      // The line's ends are stored relative to its bounds and in pixels, so they are worked out
      // again whenever the bounds or the scale change.
      if (c.kind() == ControlKind::Line) applyOwn(c, w, scale);
      return;
    }
    case Property::Font:
      w.setFont(mapFont(c.font()));
      // The accent room is measured in the font just set.
      if (c.kind() == ControlKind::Label) keepAccentRoom(static_cast<QLabel&>(w));
      return;
    case Property::ToolTip:
      w.setToolTip(QString::fromStdString(c.toolTipText()));
      w.setAccessibleName(QString::fromStdString(forms::accessibleNameOf(c)));
      return;
    case Property::TabOrder:
      // TabStop off still lets a click give the focus; only a control that is not focusable at all
      // refuses both.
      w.setFocusPolicy(c.focusable() ? (c.tabStop() ? Qt::StrongFocus : Qt::ClickFocus) : Qt::NoFocus);
      return;
    case Property::ForeColor:
    case Property::BackColor:
    default:
      // Colours and every property without a case of its own end here, and the kind's whole look
      // is set again. A custom control has had its turn above.
      if (c.kind() != ControlKind::Custom) applyOwn(c, w, scale);
      w.setAccessibleName(QString::fromStdString(forms::accessibleNameOf(c)));
      return;
  }
}

void applyAll(forms::Control& c, QWidget& w, const Scale& scale) {
  w.setAccessibleDescription(QString::fromStdString(c.displayName()));
  w.setObjectName(QString::fromStdString(c.displayName()));
  // Font comes before Style because the look is derived from the widget's font: a label's accent
  // room and a grid's bold cells read it.
  for (Property p : {Property::Font, Property::Style, Property::Geometry, Property::ToolTip,
                     Property::Enabled, Property::TabOrder})
    applyProperty(c, w, p, scale);
  // Shown last, so the widget appears with its look and place already set. This goes straight to
  // the widget, so a custom type's `apply` gets no call for Visible here.
  w.setVisible(c.visible());
}

}  // namespace qtview
