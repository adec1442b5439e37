// SPDX-License-Identifier: MIT
#include "platform/help/HelpViewer.h"

#include <QAction>
#include <QCompressedHelpInfo>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpFilterData>
#include <QHelpFilterEngine>
#include <QHelpIndexWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/automation/AutomationError.h"
#include "platform/help/HelpBrowser.h"
#include "platform/help/TopicChooser.h"

namespace help {

namespace {

// Runs a help window on Qt's help engine. A request registers the book and its neighbours in a
// collection file in a temporary folder, then makes the book's component the active filter, which
// contents and index follow. The engine rebuilds both models in the background, so the first page
// often cannot be opened at once: firstPagePending_ keeps the wish and contentsReady carries it
// out. Page changes come back through pageShown, which moves the filter along when a link leads
// into another book.
constexpr int StartWidth = 980;
constexpr int StartHeight = 680;
constexpr int ContentsPaneWidth = 300;
constexpr int ReadyTimeoutMilliseconds = 10000;

QString q(const std::filesystem::path& path) {
  return QString::fromStdString(path.string());
}

// Does not return, so callers go on below it knowing that their check has passed.
[[noreturn]] void raiseFor(const std::filesystem::path& book, int32_t number, const std::string& what) {
  automation::raise(number, {}, "The help file " + book.string() + " " + what);
}

}  // namespace

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
  if (!collectionFolder_.isValid())
    automation::raise(automation::err::PathFileAccess, {},
                      "The help viewer has no folder for its work files.");
  engine_ = new QHelpEngine(collectionFolder_.filePath(QStringLiteral("books.qhc")), this);
  // The collection is the viewer's own work file: it takes the books as they are asked for.
  engine_->setReadOnly(false);
  // Contents and index follow the filter engine's active filter only in this mode; showBookOf
  // depends on it.
  engine_->setUsesFilterEngine(true);
  engine_->setupData();

  // Made before the tabs and the toolbar, because both connect to it.
  browser_ = new HelpBrowser(*engine_, this);
  tabs_ = new QTabWidget(this);
  // Contents must stay tab 0 and the index tab 1: other methods address them by number. The titles
  // are empty until showTexts sets them.
  tabs_->addTab(designContentsTab(), QString());
  tabs_->addTab(designIndexTab(), QString());

  auto* toolbar = new QToolBar(this);
  back_ = toolbar->addAction(QString(), browser_, &QTextBrowser::backward);
  forward_ = toolbar->addAction(QString(), browser_, &QTextBrowser::forward);
  back_->setEnabled(false);
  forward_->setEnabled(false);
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);
  // Home takes the same path as a new book: with the contents ready the first page opens at once,
  // during a rebuild it waits for contentsCreated.
  home_ = toolbar->addAction(QString(), this, [this] {
    firstPagePending_ = true;
    contentsReady();
  });
  connect(browser_, &QTextBrowser::sourceChanged, this, &HelpViewer::pageShown);

  auto* splitter = new QSplitter(this);
  splitter->addWidget(tabs_);
  splitter->addWidget(browser_);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({ContentsPaneWidth, StartWidth - ContentsPaneWidth});
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(toolbar);
  layout->addWidget(splitter);

  // The help window never keeps the program alive on its own.
  setAttribute(Qt::WA_QuitOnClose, false);
  // Writes to the tabs, the actions and the search label, so all of them must exist by now.
  showTexts();
  resize(StartWidth, StartHeight);

  connect(engine_->contentModel(), &QHelpContentModel::contentsCreated, this, &HelpViewer::contentsReady);
  // The index is built again for each book; the search text then narrows the new one.
  connect(engine_->indexModel(), &QHelpIndexModel::indexCreated, this,
          [this] { engine_->indexWidget()->filterIndices(search_->text()); });
}

HelpViewer::~HelpViewer() = default;

QWidget* HelpViewer::designContentsTab() {
  QHelpContentWidget* contents = engine_->contentWidget();
  contents->setHeaderHidden(true);
  connect(contents, &QHelpContentWidget::linkActivated, browser_,
          [this](const QUrl& url) { browser_->setSource(url); });
  return contents;
}

QWidget* HelpViewer::designIndexTab() {
  auto* tab = new QWidget(this);
  auto* layout = new QVBoxLayout(tab);
  lookFor_ = new QLabel(tab);
  lookFor_->setWordWrap(true);
  search_ = new QLineEdit(tab);
  search_->setClearButtonEnabled(true);
  // The label's mnemonic, as in "&Look for:", moves the focus to the search field.
  lookFor_->setBuddy(search_);
  QHelpIndexWidget* index = engine_->indexWidget();
  layout->addWidget(lookFor_);
  layout->addWidget(search_);
  layout->addWidget(index);
  connect(search_, &QLineEdit::textChanged, index,
          [index](const QString& text) { index->filterIndices(text); });
  connect(search_, &QLineEdit::returnPressed, index, &QHelpIndexWidget::activateCurrentItem);
  // The index has one signal for a keyword with a single page and another for several; the single
  // page is wrapped in a list so that openKeyword handles both.
  connect(index, &QHelpIndexWidget::documentActivated, this,
          [this](const QHelpLink& page, const QString& keyword) { openKeyword({page}, keyword); });
  connect(index, &QHelpIndexWidget::documentsActivated, this, &HelpViewer::openKeyword);
  // The arrow keys in the search field move through the keywords, as in every help index.
  search_->installEventFilter(this);
  return tab;
}

bool HelpViewer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == search_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
      // Sent straight to the index, so the focus stays in the search field. Returning true keeps
      // the field from handling the key as well.
      QCoreApplication::sendEvent(engine_->indexWidget(), event);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void HelpViewer::setLanguage(std::string_view language) {
  // The catalogs are loaded again only when the language changes. language_ starts empty, so an
  // empty first language keeps the default texts.
  if (language == language_) return;
  language_ = std::string(language);
  texts_ = ViewerTexts(language);
  showTexts();
}

void HelpViewer::showTexts() {
  tabs_->setTabText(0, texts_(ViewerText::Contents));
  tabs_->setTabText(1, texts_(ViewerText::Index));
  back_->setText(texts_(ViewerText::Back));
  forward_->setText(texts_(ViewerText::Forward));
  home_->setText(texts_(ViewerText::Home));
  lookFor_->setText(texts_(ViewerText::LookFor));
  setWindowTitle(bookTitle_.isEmpty() ? texts_(ViewerText::Help) : bookTitle_);
}

void HelpViewer::showContents(const std::filesystem::path& book) {
  openBook(book);
  tabs_->setCurrentIndex(0);
  firstPagePending_ = true;
  // When the same book is asked for again nothing is rebuilt and no signal comes, so the page is
  // opened from here. If the model still holds another book, contentsReady returns early and the
  // wish stays pending until contentsCreated.
  if (!engine_->contentModel()->isCreatingContents()) contentsReady();
  bringToFront();
  engine_->contentWidget()->setFocus();
}

void HelpViewer::showIndex(const std::filesystem::path& book, const QString& key) {
  openBook(book);
  tabs_->setCurrentIndex(1);
  // A page already on show stays; only an empty pane gets the book's first page.
  if (browser_->source().isEmpty()) firstPagePending_ = true;
  search_->setText(key);
  // setText sends no textChanged when the field already holds the key, so the index is narrowed
  // explicitly.
  engine_->indexWidget()->filterIndices(key);
  bringToFront();
  search_->setFocus();
  search_->selectAll();
}

void HelpViewer::openBook(const std::filesystem::path& book) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(book, ec))
    raiseFor(book, automation::err::FileNotFound, "was not found.");
  // The neighbours come first; registerBook then finds the book already listed, or registers it
  // itself if its name kept it out, and returns the namespace that showBookOf needs.
  registerBooksBeside(book);
  showBookOf(registerBook(book));
}

QString HelpViewer::registerBook(const std::filesystem::path& book) {
  const QString file = q(book);
  // Read from the book file itself, not from the collection, so an unreadable book is told apart
  // from a failing collection.
  const QString ns = QHelpEngineCore::namespaceName(file);
  if (ns.isEmpty())
    raiseFor(book, automation::err::PathFileAccess, "cannot be read: it is no compiled help book.");
  if (engine_->registeredDocumentations().contains(ns)) return ns;
  if (engine_->registerDocumentation(file)) return ns;
  // The book reads (it named its namespace): what failed is the viewer's own work file. A new one
  // takes its place, so that help stays usable without a restart.
  const QString damaged = engine_->collectionFile();
  const std::string why = engine_->error().toStdString();
  if (renewCollection()) {
    registerBooksBeside(book);
    // Registering the neighbours may have brought in this book too, so the list is checked before
    // registering it again.
    if (engine_->registeredDocumentations().contains(ns) || engine_->registerDocumentation(file)) return ns;
  }
  automation::raise(automation::err::PathFileAccess, {},
                    "The help viewer's work file " + damaged.toStdString() +
                        " is damaged and could not be made anew: " + why);
}

// A fresh, empty work file in place of the one in use; the book shown is chosen again on it.
bool HelpViewer::renewCollection() {
  // The counter gives each replacement a name of its own, books-1.qhc, then books-2.qhc, so a
  // damaged file is not opened again.
  const QString file =
      collectionFolder_.filePath(QStringLiteral("books-%1.qhc").arg(QString::number(++collections_)));
  engine_->setCollectionFile(file);
  if (!engine_->setupData()) return false;
  // Without this, showBookOf would take the book for the one already shown and return before
  // setting its filter in the new collection.
  component_.clear();
  namespace_.clear();
  return true;
}

QString HelpViewer::collectionFile() const {
  return engine_->collectionFile();
}

// The other books of the folder, so that a link from one book into another finds its page. A
// translated book ("X.GER.qch") joins only when it is asked for.
void HelpViewer::registerBooksBeside(const std::filesystem::path& book) {
  const QDir folder(q(book.parent_path()));
  for (const QString& name : folder.entryList({QStringLiteral("*.qch")}, QDir::Files)) {
    // Exactly one dot: "QuorixT.qch" is taken, "QuorixT.GER.qch" with its two dots is not.
    if (name.count(QLatin1Char('.')) != 1) continue;
    const QString file = folder.filePath(name);
    const QString ns = QHelpEngineCore::namespaceName(file);
    // A neighbour that cannot be read or registered is passed over, so it does not stop the book
    // that was asked for.
    if (!ns.isEmpty() && !engine_->registeredDocumentations().contains(ns))
      engine_->registerDocumentation(file);
  }
}

// Contents and index show one book: its component (the virtual folder of its project).
void HelpViewer::showBookOf(const QString& ns) {
  const QString file = engine_->documentationFileName(ns);
  // A namespace that is not registered leaves the current book in place.
  if (file.isEmpty()) return;
  const QString component = QCompressedHelpInfo::fromCompressedHelpFile(file).component();
  // Choosing the same component again would only make the engine rebuild what is already shown.
  if (component.isEmpty() || component == component_) return;
  component_ = component;
  namespace_ = ns;
  QHelpFilterData data;
  data.setComponents({component});
  // The filter is named after its component and must be defined before it is made active.
  engine_->filterEngine()->setFilterData(component, data);
  engine_->filterEngine()->setActiveFilter(component);
}

// The engine rebuilds the contents for a new book a moment after it is chosen (from its event loop);
// until then the model still holds the previous book.
QHelpContentItem* HelpViewer::contentsOfTheBook() const {
  QHelpContentModel* model = engine_->contentModel();
  if (model->isCreatingContents() || model->rowCount() == 0) return nullptr;
  QHelpContentItem* book = model->contentItemAt(model->index(0, 0));
  return book && book->url().host() == namespace_ ? book : nullptr;
}

void HelpViewer::contentsReady() {
  QHelpContentItem* book = contentsOfTheBook();
  // Callers may come too early; firstPagePending_ is left set, and the next contentsCreated tries
  // again.
  if (!book) return;
  const QModelIndex root = engine_->contentModel()->index(0, 0);
  bookTitle_ = book->title();
  setWindowTitle(bookTitle_);
  engine_->contentWidget()->expand(root);
  if (!firstPagePending_) return;
  // The wish is used up once, so a later rebuild, such as after a link into another book, does not
  // pull the reader back to a first page.
  firstPagePending_ = false;
  browser_->setSource(book->url());
}

void HelpViewer::openKeyword(const QList<QHelpLink>& pages, const QString& keyword) {
  if (pages.isEmpty()) return;
  if (pages.size() == 1) {
    browser_->setSource(pages.front().url);
    return;
  }
  TopicChooser chooser(this, texts_, keyword, pages);
  // An accepted dialog can still have no current row; chosen then returns an invalid address and
  // the page stays.
  if (chooser.exec() == QDialog::Accepted && chooser.chosen().isValid())
    browser_->setSource(chooser.chosen());
}

// A page of another book (a link between books) brings that book's contents and index along.
void HelpViewer::pageShown(const QUrl& url) {
  const QString ns = url.host();
  if (ns.isEmpty()) return;
  showBookOf(ns);
  // A page that the contents do not list gives an invalid index, and the selection stays where it
  // was.
  if (const QModelIndex at = engine_->contentWidget()->indexOf(url); at.isValid())
    engine_->contentWidget()->setCurrentIndex(at);
}

void HelpViewer::bringToFront() {
  // show alone would leave a minimized window minimized.
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
}

QUrl HelpViewer::page() const {
  return browser_->source();
}

QStringList HelpViewer::listedKeywords() const {
  QStringList keywords;
  const QAbstractItemModel* model = engine_->indexWidget()->model();
  // Filtering changes the index model itself, so these are only the keywords that the current
  // search text leaves.
  for (int row = 0; row < model->rowCount(); ++row) keywords << model->index(row, 0).data().toString();
  return keywords;
}

bool HelpViewer::indexShown() const {
  return tabs_->currentIndex() == 1;
}

void HelpViewer::waitUntilReady() {
  const QDeadlineTimer deadline(ReadyTimeoutMilliseconds);
  auto busy = [this] {
    return !contentsOfTheBook() || firstPagePending_ || engine_->indexModel()->isCreatingIndex();
  };
  // Events run once before the first test, because a rebuild starts from the event loop and the
  // state before it can look finished. After ten seconds the wait ends without an error.
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  } while (busy() && !deadline.hasExpired());
  QCoreApplication::processEvents();
}

}  // namespace help
