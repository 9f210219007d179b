#pragma once
// The layout record of a page (Ui_ and the page class): one entry for every layout, spacer
// item, widget and button group that setupUi creates, in creation order with the button
// groups last. It owns none of them: the widgets and groups are children of the page, the
// layouts belong to the layout that holds them and the spacer items to their grids.
#include "pages/PageLayout.h"

#include <QByteArray>
#include <QHash>

#include <vector>

class QLayoutItem;
class QObject;
class QWidget;

namespace page {

class UiRecord {
public:
    explicit UiRecord(const Layout& layout) : m_layout(layout) {}
    UiRecord(const UiRecord&) = delete;
    UiRecord& operator=(const UiRecord&) = delete;

    // Builds every layout, spacer item and widget of the page, then sets the texts through
    // retranslateUi and connects slots by name.
    void setupUi(QWidget* page);
    // Sets the window title (the class name), then every text, caption, input mask and
    // display format in creation order, each through the translation lookup with the page
    // class as context.
    void retranslateUi(QWidget* page);

    // One entry per created object: a QObject (layout, widget, button group) or a spacer item.
    struct Entry {
        QObject* object;
        QLayoutItem* spacer;
    };
    const std::vector<Entry>& entries() const { return m_entries; }
    int count() const { return static_cast<int>(m_entries.size()); }
    // The created object of that object name, or null.
    QObject* object(const QByteArray& name) const { return m_named.value(name, nullptr); }
    const Layout& layout() const { return m_layout; }

private:
    struct Builder;
    enum class TextKind { Text, Caption, Mask, Format };
    struct Text {
        QObject* target;
        TextKind kind;
        const char* source;
    };

    const Layout& m_layout;
    std::vector<Entry> m_entries;
    std::vector<Text> m_texts;
    QHash<QByteArray, QObject*> m_named;
};

}  // namespace page
