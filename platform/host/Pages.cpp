#include "Pages.h"

#include "ExportedPages.h"
#include "Output.h"
#include "OntarioForms.h"
#include "Report.h"
#include "ShownText.h"

#include <brennick/BaseTaxPage.h>
#include <brennick/PageWidgets.h>

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QButtonGroup>
#include <QDateTimeEdit>
#include <QDir>
#include <QJsonArray>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <list>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace host {

PageSet::PageSet(Household& household, const QString& modulePath)
    : m_household(household), m_modulePath(modulePath) {
    addPagesOf(household.filer(), false);
    if (Filer* spouse = household.spouse())
        addPagesOf(*spouse, true);
    refresh();
}

// The handlers go first, as the edit handler holds a pointer to this set. A page already deleted
// elsewhere reads as null through its QPointer, and deleting null does nothing.
PageSet::~PageSet() {
    BaseTaxPage::setDocumentChangedHandler(nullptr);
    BaseTaxPage::setLinkFollowedHandler(nullptr);
    for (ShownPage& shown : m_pages)
        delete shown.page.data();
}

void PageSet::addPagesOf(Filer& filer, bool spouse) {
    for (const AttachedForm& attached : filer.forms()) {
        std::list<BaseTaxPage*> made;
        attached.form->getUIPages(made, nullptr);
        // Form ON428's health premium page is created by no data model: the host builds
        // it through the exported class, after the form's own pages.
        if (attached.id == FORM_ON428) {
            if (BaseTaxPage* premium = buildExportedPage(m_modulePath, kON428HealthPremiumPage,
                                                         kON428HealthPremiumPageNumber, attached.form, nullptr))
                made.push_back(premium);
        }
        // A line without a return line code is named by its return and form.
        const QString formName = (spouse ? QStringLiteral("Spouse ") : QString()) + QString::fromLatin1(attached.key);
        for (BaseTaxPage* page : made) {
            m_pages.push_back({attached.key, attached.id, spouse, page});
            page->setFormName(formName);
            page->associate();
        }
    }
}

const ShownPage* PageSet::find(const BaseTaxPage* page) const {
    for (const ShownPage& shown : m_pages)
        if (shown.page == page)
            return &shown;
    return nullptr;
}

void PageSet::refresh() {
    for (ShownPage& shown : m_pages)
        if (shown.page)
            shown.page->GetDataFromDoc();
}

namespace {

// The edit's decimals when `page` shows the amount in an input edit, else 2.
int decimalsOf(const BaseTaxPage& page, const CField& field) {
    for (const auto& [edit, shown] : page.inputFloatFields)
        if (shown == &field)
            return edit->decimals;
    return 2;
}

// What a field holds, in the words of its widget on `page`.
QString heldText(const BaseTaxPage& page, const CField& field) {
    switch (field.kind()) {
    case CField::Kind::Float:
    case CField::Kind::Percent:
        return BaseTaxPage::formatAmount(static_cast<const CFloatField&>(field).m_value, decimalsOf(page, field));
    case CField::Kind::Int: {
        const int answer = static_cast<const CIntField&>(field).m_value;
        for (const auto& [group, shown] : page.radioFields)
            if (shown == &field && group->button(answer))
                return group->button(answer)->text();
        return QString::number(answer);
    }
    case CField::Kind::Bool:
        return static_cast<const CBoolField&>(field).isSet() ? QStringLiteral("ticked") : QStringLiteral("not ticked");
    case CField::Kind::String:
        return QStringLiteral("\"%1\"").arg(static_cast<const CStringField&>(field).m_value);
    case CField::Kind::Date: {
        const QDate date = static_cast<const CDateField&>(field).m_value;
        return date.isValid() ? date.toString(Qt::ISODate) : QStringLiteral("no date");
    }
    }
    return QString();
}

}  // namespace

void PageSet::recalculateOnEdit(std::function<void()> afterRecalculation) {
    BaseTaxPage::setDocumentChangedHandler([this, afterRecalculation](BaseTaxPage& page, CField* field) {
        const QString stored = field ? heldText(page, *field) : QString();
        const Settling settling = m_household.calculateSettled();
        refresh();
        if (afterRecalculation)
            afterRecalculation();
        // The pages let the calculation rewrite some lines they show as entries: say so,
        // rather than let the typed value vanish.
        QStringList notices;
        const QString held = field ? heldText(page, *field) : QString();
        if (held != stored)
            notices << BaseTaxPage::replacedNotice(page.lineNameOf(*field), stored, held);
        if (!settling.settled)
            notices << unsettledNotice(settling);
        // Added to what the entry itself said (a text cut at its length), which stays.
        BaseTaxPage::addEntryNotice(notices.join(QStringLiteral("; ")));
    });
}

QStringList messageLines(Household& household) {
    QStringList lines;
    for (const Message& message : household.filer().messages)
        lines << messageLine(message);
    if (Filer* spouse = household.spouse())
        for (const Message& message : spouse->messages)
            lines << QStringLiteral("Spouse: ") + messageLine(message);
    return lines;
}

namespace {

// The text a widget shows: a caption, an entered value, or the checked button's caption.
QString shownText(const QObject* object) {
    if (auto* label = qobject_cast<const QLabel*>(object))
        return label->text();
    if (auto* amount = qobject_cast<const DoubleLineEdit*>(object))
        return amount->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(object))
        return edit->text();
    if (auto* date = qobject_cast<const QDateTimeEdit*>(object))
        return date->text().trimmed();
    if (auto* button = qobject_cast<const QAbstractButton*>(object))
        return button->text();
    // A button group is not a widget and has no caption of its own; with no button checked the
    // text is empty.
    if (auto* group = qobject_cast<const QButtonGroup*>(object))
        return group->checkedButton() ? group->checkedButton()->text() : QString();
    return QString();
}

QJsonValue nameOrNull(const char* name) { return name ? QJsonValue(QString::fromLatin1(name)) : QJsonValue(); }

QJsonObject objectJson(const BaseTaxPage& page, const QObject* object) {
    const CField* field = page.fieldOf(object);
    // The type test guards the cast: a QButtonGroup is no QWidget and is reported as enabled.
    const bool enabled = !object->isWidgetType() || static_cast<const QWidget*>(object)->isEnabled();
    return QJsonObject{
        {"class", QString::fromLatin1(object->metaObject()->className())},
        {"name", object->objectName()},
        {"text", shownText(object)},
        {"enabled", enabled},
        {"registry", nameOrNull(page.registryOf(object))},
        {"field", field ? QJsonValue(field->m_name) : QJsonValue()},
    };
}

// Filer and spouse can have pages of the same class, so the prefix keeps one image from
// overwriting the other.
QString shotName(const ShownPage& shown) {
    const QString className = QString::fromLatin1(shown.page->metaObject()->className());
    return (shown.spouse ? QStringLiteral("spouse_") : QString()) + className + QStringLiteral(".png");
}

}  // namespace

QJsonObject pagesJson(const PageSet& pages) {
    QJsonArray list;
    for (const ShownPage& shown : pages.pages()) {
        // The pointer is followed without a test, so the pages must still be alive when they are
        // listed.
        const BaseTaxPage& page = *shown.page;
        QJsonArray objects;
        // Only direct children are looked at; those that are neither widgets nor button groups,
        // such as layouts, are left out.
        for (const QObject* child : page.children())
            if (child->isWidgetType() || qobject_cast<const QButtonGroup*>(child))
                objects.append(objectJson(page, child));
        list.append(QJsonObject{
            {"form", QString::fromLatin1(shown.formKey)},
            {"return", shown.spouse ? "spouse" : "filer"},
            {"class", QString::fromLatin1(page.metaObject()->className())},
            {"objectName", page.objectName()},
            {"windowTitle", page.windowTitle()},
            {"width", page.width()},
            {"height", page.height()},
            {"objects", objects},
        });
    }
    return QJsonObject{{"pages", list}};
}

namespace {

// The folder and the images of the shots are named by their bytes, as the command line
// gave them, whatever the locale; an error names them escaped, on one line, with the
// system's reason.
[[noreturn]] void cannot(const char* what, const QByteArray& name, const char* reason) {
    throw OutputError(std::string(what) + " " + shownFileName(name).toStdString() + ": " + reason);
}

// Creates a folder and the folders above it that are missing.
void makeShotFolder(const QByteArray& dir) {
    for (int slash = dir.indexOf('/', 1);; slash = dir.indexOf('/', slash + 1)) {
        const QByteArray folder = slash < 0 ? dir : dir.left(slash);
        if (::mkdir(folder.constData(), 0777) != 0 && errno != EEXIST)
            cannot("cannot create the directory", dir, std::strerror(errno));
        if (slash < 0)
            break;
    }
    struct stat status {};
    if (::stat(dir.constData(), &status) != 0)
        cannot("cannot create the directory", dir, std::strerror(errno));
    if (!S_ISDIR(status.st_mode))
        cannot("cannot create the directory", dir, std::strerror(ENOTDIR));
}

// Writes all the bytes to a file and closes it: the system's error number, or 0.
int writeAndClose(int fd, const QByteArray& bytes) {
    int error = 0;
    for (int at = 0; error == 0 && at < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + at, static_cast<size_t>(bytes.size() - at));
        if (n > 0)
            at += static_cast<int>(n);
        else if (n == 0)
            error = EIO;
        else if (errno != EINTR)
            error = errno;
    }
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

// Writes an image as a PNG made in memory (so the PNG library has nothing to fail on and
// nothing of its own to print) to a temporary file beside the image, renamed to the image
// once all of it is written: an image that cannot be written in full (a full disk) leaves
// nothing behind.
void writeShot(const QImage& image, const QByteArray& path) {
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        cannot("cannot write the page image", path, "the image could not be made");
    QByteArray temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        cannot("cannot write the page image", path, std::strerror(errno));
    // The permissions a new file gets, not the temporary file's own.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    int error = ::fchmod(fd, 0666 & ~mask) != 0 ? errno : 0;
    const int writeError = writeAndClose(fd, png);
    if (error == 0)
        error = writeError;
    if (error == 0 && ::rename(temporary.constData(), path.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.constData());
        cannot("cannot write the page image", path, std::strerror(error));
    }
}

}  // namespace

void writePageShots(const PageSet& pages, const QByteArray& dir) {
    makeShotFolder(dir);
    for (const ShownPage& shown : pages.pages())
        writeShot(shown.page->grab().toImage(), dir + "/" + shotName(shown).toLatin1());
}

namespace {

QString tabCaption(const ShownPage& shown) {
    return (shown.spouse ? QStringLiteral("Spouse ") : QString()) + QString::fromLatin1(shown.formKey) +
           QStringLiteral(" p") + QString::number(shown.page->pageNumber());
}

// Height of the message list, in rows of text, when the window opens.
constexpr int kMessageRows = 4;

}  // namespace

PagesWindow::PagesWindow(PageSet& pages, const QString& title)
    : m_pages(pages), m_splitter(new QSplitter(Qt::Vertical)), m_tabs(new QTabWidget), m_messages(new QListWidget) {
    setWindowTitle(title);
    m_tabs->setObjectName(QStringLiteral("pages"));
    m_messages->setObjectName(QStringLiteral("messages"));
    for (const ShownPage& shown : pages.pages()) {
        // A resizable scroll area gives the page the viewport's size, but never less than
        // the page's minimum size: what does not fit scrolls.
        auto* area = new QScrollArea;
        area->setWidgetResizable(true);
        area->setWidget(shown.page);
        m_tabs->addTab(area, tabCaption(shown));
    }
    m_splitter->addWidget(m_tabs);
    m_splitter->addWidget(m_messages);
    // A larger window gives its room to the pages; the list keeps its rows.
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setChildrenCollapsible(false);
    m_messages->setMinimumHeight(2 * fontMetrics().lineSpacing());
    setCentralWidget(m_splitter);
    // The scroll areas let the window be of any size: its layout sets it no minimum (which
    // the offscreen platform could not apply anyway, and would say so on the standard error).
    layout()->setSizeConstraint(QLayout::SetNoConstraint);

    BaseTaxPage::setEntryNoticeHandler([this](const QString& notice) { statusBar()->showMessage(notice); });
    BaseTaxPage::setLinkFollowedHandler(
        [this](BaseTaxPage& from, int lineCode, const LineLink& link) { return openLinkedForm(from, lineCode, link); });
    m_pages.recalculateOnEdit([this] { showCalculation(); });
    showCalculation();
    const Settling& settling = m_pages.household().settling();
    BaseTaxPage::noticeEntry(settling.runs > 0 && !settling.settled ? unsettledNotice(settling) : QString());
}

PagesWindow::~PagesWindow() {
    BaseTaxPage::setEntryNoticeHandler(nullptr);
    BaseTaxPage::setLinkFollowedHandler(nullptr);
    m_pages.recalculateOnEdit();
    // The pages leave the window before it goes, so the page set still owns them.
    for (int i = 0; i < m_tabs->count(); ++i)
        if (QWidget* page = scrollArea(i).takeWidget())
            page->setParent(nullptr);
}

// The message list opens with its rows of text, the pages take the rest.
void PagesWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (m_messagesPlaced)
        return;
    m_messagesPlaced = true;
    const int list = kMessageRows * fontMetrics().lineSpacing() + 2 * m_messages->frameWidth() +
                     style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    m_splitter->setSizes({std::max(0, m_splitter->height() - list - m_splitter->handleWidth()), list});
}

QScrollArea& PagesWindow::scrollArea(int index) const { return *static_cast<QScrollArea*>(m_tabs->widget(index)); }

QSize PagesWindow::openingSize() const {
    QSize page(0, 0);
    for (const ShownPage& shown : m_pages.pages())
        page = page.expandedTo(shown.page->minimumSizeHint());
    // Around the page: the scroll area's frame and bars, the tab bar, the message list and
    // the status bar.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int line = fontMetrics().lineSpacing();
    QSize wanted = page + QSize(2 * bar + 16, 2 * bar + (kMessageRows + 6) * line + 32);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        wanted = wanted.boundedTo(screen->availableGeometry().size());
    return wanted;
}

void PagesWindow::showTab(int index) {
    m_tabs->setCurrentIndex(index);
    QScrollArea& area = scrollArea(index);
    area.verticalScrollBar()->setValue(0);
    area.horizontalScrollBar()->setValue(0);
}

// A line supplied by another form opens that form's first page of the same return; a form
// without a page here opens nothing, and the status bar says so.
bool PagesWindow::openLinkedForm(BaseTaxPage& from, int lineCode, const LineLink& link) {
    const ShownPage* source = m_pages.find(&from);
    const bool spouse = source && source->spouse;
    const std::vector<ShownPage>& shown = m_pages.pages();
    for (size_t i = 0; i < shown.size(); ++i)
        if (shown[i].formId == link.m_nFormId && shown[i].spouse == spouse) {
            showTab(static_cast<int>(i));
            return true;
        }
    BaseTaxPage::noticeEntry(
        QStringLiteral("Line %1: the form that supplies it has no page here, so the link opens nothing").arg(lineCode));
    return false;
}

// After a calculation: the messages of the checks. The status bar keeps what the entry
// and its calculation said.
void PagesWindow::showCalculation() {
    m_messages->clear();
    m_messages->addItems(messageLines(m_pages.household()));
}

void writeWindowShots(PageSet& pages, const QString& title, const QSize& size, const QByteArray& dir) {
    makeShotFolder(dir);
    PagesWindow window(pages, title);
    window.resize(size);
    window.show();
    for (int i = 0; i < window.tabs().count(); ++i) {
        window.showTab(i);
        QApplication::processEvents();
        writeShot(window.grab().toImage(), dir + "/window_" + shotName(pages.pages()[static_cast<size_t>(i)]).toLatin1());
    }
}

int showPagesWindow(PageSet& pages, const QString& title) {
    PagesWindow window(pages, title);
    window.resize(window.openingSize());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().topLeft());
    window.show();
    return QApplication::exec();
}

}  // namespace host
