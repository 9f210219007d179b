#pragma once
// The pages of a household's returns as the host shows them: every attached form asked for
// its pages (getUIPages) in form order, the filer's then the spouse's, each page bound once
// and filled from its fields. An edit on a page recalculates the whole road and refreshes
// every page.
#include "Road.h"

#include <QJsonObject>
#include <QPointer>
#include <QString>

#include <vector>

class BaseTaxPage;
class QWidget;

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

    const std::vector<ShownPage>& pages() const { return m_pages; }
    // Fills every page from its fields.
    void refresh();
    // From now on, an edit stored by a page recalculates the household and refreshes the
    // pages; `afterRecalculation` runs after each refresh.
    void recalculateOnEdit(std::function<void()> afterRecalculation = nullptr);

private:
    void addPagesOf(Filer& filer, bool spouse);

    Household& m_household;
    QString m_modulePath;
    std::vector<ShownPage> m_pages;
};

// {"pages": [...]}: each page with its form, class, object name, title, size and its
// widgets and button groups in creation order, each with its class, name, shown text,
// enabled state, the registry it is filed in and its bound field (or null).
QJsonObject pagesJson(const PageSet& pages);

// One PNG per page in `dir`, named after the page class (a spouse's page "spouse_" and the
// class). Throws OutputError naming the file that could not be written.
void writePageShots(const PageSet& pages, const QString& dir);

// A window with one tab per page; runs until it is closed.
int showPagesWindow(PageSet& pages, const QString& title);

}  // namespace host
