#pragma once
// The pages of a household's returns as the host shows them: every attached form asked for
// its pages (getUIPages) in form order, the filer's then the spouse's, each page bound once
// and filled from its fields. An edit on a page recalculates the whole road until it
// settles and refreshes every page.
#include "Road.h"

#include <QJsonObject>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <vector>

class BaseTaxPage;
class QListWidget;
class QScrollArea;
class QSplitter;
class QTabWidget;
struct LineLink;

namespace host {

struct ShownPage {
    const char* formKey;
    ENUMTYPE_FORM formId;
    bool spouse;
    QPointer<BaseTaxPage> page;
};

class PageSet {
public:
    // Builds, binds and fills the pages; the household, and the module loaded from
    // `modulePath`, must outlive the set.
    PageSet(Household& household, const QString& modulePath);
    // Deletes the pages (those still alive) and removes the edit handler.
    ~PageSet();
    PageSet(const PageSet&) = delete;
    PageSet& operator=(const PageSet&) = delete;

    Household& household() { return m_household; }
    const std::vector<ShownPage>& pages() const { return m_pages; }
    // The shown page that is `page`, or null.
    const ShownPage* find(const BaseTaxPage* page) const;
    // Fills every page from its fields.
    void refresh();
    // From now on, an edit stored by a page recalculates the household until it settles
    // and refreshes the pages; `afterRecalculation` runs after each refresh. Then, through
    // the pages' notice line: an entry the calculation replaced, and a calculation that
    // did not settle.
    void recalculateOnEdit(std::function<void()> afterRecalculation = nullptr);

private:
    void addPagesOf(Filer& filer, bool spouse);

    Household& m_household;
    QString m_modulePath;
    std::vector<ShownPage> m_pages;
};

// The window of the pages: one tab per page, each page in a scroll area that lays it out
// at least at its own size and scrolls where the window is smaller; below the tabs the
// messages of the forms' and the manager's checks, renewed after each calculation; a
// status bar with the pages' notice line (a refused or replaced entry, a link that opens
// nothing, a calculation that did not settle). A line another form supplies opens that
// form's first page of the same return. While the window lives, an edit recalculates.
class PagesWindow : public QMainWindow {
public:
    PagesWindow(PageSet& pages, const QString& title);
    // Gives the pages back to the page set and removes the window's handlers.
    ~PagesWindow() override;
    PagesWindow(const PagesWindow&) = delete;
    PagesWindow& operator=(const PagesWindow&) = delete;

    QTabWidget& tabs() const { return *m_tabs; }
    QListWidget& messages() const { return *m_messages; }
    // The scroll area of the tab that shows `page`'s index in the page set.
    QScrollArea& scrollArea(int index) const;
    // The window's size for the screen: the largest page's own size with the window's
    // parts around it, no larger than the screen's available area.
    QSize openingSize() const;
    // Shows the tab of `index` scrolled to the top.
    void showTab(int index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool openLinkedForm(BaseTaxPage& from, int lineCode, const LineLink& link);
    void showCalculation();

    PageSet& m_pages;
    QSplitter* m_splitter;
    QTabWidget* m_tabs;
    QListWidget* m_messages;
    bool m_messagesPlaced = false;
};

// The messages of the checks as the report prints them, the spouse's after the filer's.
QStringList messageLines(Household& household);

// {"pages": [...]}: each page with its form, class, object name, title, size and its
// widgets and button groups in creation order, each with its class, name, shown text,
// enabled state, the registry it is filed in and its bound field (or null).
QJsonObject pagesJson(const PageSet& pages);

// One PNG per page in `dir`, named after the page class (a spouse's page "spouse_" and the
// class). Throws OutputError naming the file that could not be written.
void writePageShots(const PageSet& pages, const QByteArray& dir);

// One PNG per page in `dir` of the window at `size` with that page's tab current, scrolled
// to the top: "window_" and the page's image name. Throws OutputError as above.
void writeWindowShots(PageSet& pages, const QString& title, const QSize& size, const QByteArray& dir);

// The pages' window at its opening size; runs until it is closed.
int showPagesWindow(PageSet& pages, const QString& title);

}  // namespace host
