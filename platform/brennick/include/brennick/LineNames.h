#pragma once
// How a page shows the line of a widget: the labels beside it and the name they give it.
#include <QString>
#include <QStringList>

class QWidget;

// The texts of the labels in the same grid row as a widget, left to right: the line's
// number, code box and caption as the page shows them.
QStringList labelsBeside(const QWidget* widget);

// How the page shows a widget's line: the number of the line or of the code box beside it,
// or else a caption: a cell of a table of like rows by its row and the head over its column
// ("row 2 months") or the caption its rows repeat, any other widget by the caption beside
// it, above it or its own. Neither when it shows none.
struct ShownLine {
    int number = 0;
    QString caption;
};
ShownLine shownLine(const QWidget* widget);
