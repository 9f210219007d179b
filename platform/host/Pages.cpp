/*
 * Builds the form pages of a household, keeps them in one ordered list, and dumps them as JSON,
 * saves them as images or shows them in a window. Pages are made and bound per return, then filled
 * from their fields in one pass. An edit travels from a page through a handler set on BaseTaxPage
 * to the household's calculation, and back into the pages through refresh. The handlers are set on
 * the class, not on a page, and refer to a page set or a window, so they must be removed before
 * those objects go.
 */
#include "Pages.h"

#include "ExportedPages.h"
#include "Output.h"
#include "OntarioForms.h"

#include <brennick/BaseTaxPage.h>
#include <brennick/PageWidgets.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDateTimeEdit>
#include <QDir>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <list>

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
            // A null result adds no page.
            if (BaseTaxPage* premium = buildExportedPage(m_modulePath, kON428HealthPremiumPage,
                                                         kON428HealthPremiumPageNumber, attached.form, nullptr))
                made.push_back(premium);
        }
        // The extra page is recorded and bound like the form's own; filling is left to the refresh
        // at the end of the constructor.
        for (BaseTaxPage* page : made) {
            m_pages.push_back({attached.key, attached.id, spouse, page});
            page->associate();
        }
    }
}

void PageSet::refresh() {
    for (ShownPage& shown : m_pages)
        if (shown.page)
            shown.page->GetDataFromDoc();
}

// The callback is copied into the handler, so whatever it refers to must live until the handler is
// replaced or removed. The calculation comes before the refresh so that the pages show the new
// results.
void PageSet::recalculateOnEdit(std::function<void()> afterRecalculation) {
    BaseTaxPage::setDocumentChangedHandler([this, afterRecalculation](BaseTaxPage&, CField*) {
        m_household.calculate();
        refresh();
        if (afterRecalculation)
            afterRecalculation();
    });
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

void writePageShots(const PageSet& pages, const QString& dir) {
    if (!QDir().mkpath(dir))
        throw OutputError("cannot create the directory " + dir.toStdString());
    for (const ShownPage& shown : pages.pages()) {
        const QString path = QDir(dir).filePath(shotName(shown));
        // grab renders the widget into a pixmap, so the page need not be on screen.
        if (!shown.page->grab().save(path, "PNG"))
            throw OutputError("cannot write the page image " + path.toStdString());
    }
}

int showPagesWindow(PageSet& pages, const QString& title) {
    QTabWidget window;
    window.setWindowTitle(title);
    for (const ShownPage& shown : pages.pages()) {
        const QString caption = (shown.spouse ? QStringLiteral("Spouse ") : QString()) +
                                QString::fromLatin1(shown.formKey) + QStringLiteral(" p") +
                                QString::number(shown.page->pageNumber());
        // Adding a tab moves the page under the window as its parent; the loop at the end undoes
        // this.
        window.addTab(shown.page, caption);
    }
    // A line supplied by another form opens that form's first page of the same return.
    BaseTaxPage::setLinkFollowedHandler([&window, &pages](BaseTaxPage& from, int, const LineLink& link) {
        // The page the link was followed from tells which return is meant, so a link on a spouse's
        // page stays within the spouse's return. A form with no page in the set leaves the current
        // tab as it is.
        bool spouse = false;
        for (const ShownPage& shown : pages.pages())
            if (shown.page == &from)
                spouse = shown.spouse;
        for (const ShownPage& shown : pages.pages())
            if (shown.formId == link.m_nFormId && shown.spouse == spouse) {
                window.setCurrentWidget(shown.page);
                return;
            }
    });
    pages.recalculateOnEdit();
    window.resize(800, 700);
    window.show();
    const int status = QApplication::exec();
    // The handler captures the local window by reference, so it must be gone before this function
    // returns.
    BaseTaxPage::setLinkFollowedHandler(nullptr);
    // The pages leave the window before it goes, so the page set still owns them.
    while (window.count() > 0) {
        // Each removal shifts the remaining tabs down, so index 0 is the next page until none is
        // left. removeTab does not delete the page, and clearing its parent keeps the window's
        // destructor from doing so.
        QWidget* page = window.widget(0);
        window.removeTab(0);
        page->setParent(nullptr);
    }
    return status;
}

}  // namespace host
