#pragma once
// The framework's text type: a Qt string with the few MFC-style members forms use.
#include <QString>

class CString : public QString {
public:
    CString() = default;
    CString(const char* text) : QString(QString::fromUtf8(text)) {}
    CString(const QString& text) : QString(text) {}
    CString(QString&& text) : QString(std::move(text)) {}

    void Empty() { clear(); }
    int GetLength() const { return length(); }
    bool IsEmpty() const { return isEmpty(); }
};
