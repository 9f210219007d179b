#pragma once
// Typed fields of a form data model. A field holds its value, its electronic-filing
// field code (or printed line number) and the flags its constructor was given. Its
// name is assigned when the form registers it in its field list.
#include <brennick/CString.h>
#include <brennick/Enums.h>
#include <QDate>

// What an amount entered on a line may be, for a page's edit and the host's file alike:
// finite, at most ten to the twelfth dollars in magnitude, and not negative where the line
// cannot be. An amount edit that shows no decimals holds a count, and also refuses a fraction
// (NotWhole).
constexpr double kLargestAmountMagnitude = 1e12;
enum class AmountRefusal { None, NotFinite, TooLarge, Negative, NotWhole };
AmountRefusal amountRefusal(double value, bool mayBeNegative);
// Why an amount is refused, as said after the amount: "is negative, and this line cannot be negative".
QString amountRefusalReason(AmountRefusal refusal);
// What a date entered on a line may be, for a page's edit and the host's file alike: a day
// from the first to the last its line takes (lines without such days take any day). Why a
// date is not taken, as said after it: "is not in 2021, the year of this return" for a line
// that takes the days of one year.
bool dateWithin(const QDate& date, const QDate& first, const QDate& last);
QString dateRangeReason(const QDate& first, const QDate& last);

class CStringField;
// What a text entered on a line may hold, for a page's edit and the host's file alike: a line
// of digits (a business number) takes the ASCII digits 0 to 9 and nothing else, no digit of
// another script. Answers the first character of the text the line cannot take (a character
// beyond the Basic Multilingual Plane whole), or an empty text when the line takes them all.
QString refusedCharacter(const CStringField& field, const QString& text);
// The first character of a text that is not one of the ASCII digits 0 to 9, as above.
QString firstNonDigit(const QString& text);
// Why such a character is refused: "this line takes the digits 0 to 9 only".
QString characterRefusalReason();

class CField {
public:
    enum class Kind { Float, Percent, Int, Bool, String, Date };

    virtual ~CField() = default;
    CField(const CField&) = delete;
    CField& operator=(const CField&) = delete;

    virtual Kind kind() const = 0;
    // Copies the value of a field of the same kind; other kinds are ignored.
    virtual void copyValueFrom(const CField& other) = 0;

    CString m_name;
    int m_nCode = 0;
    bool m_bCalculated = false;
    ENUMTYPE_FIELD_ATTR m_nAttr = 0;
    int m_nFiling = 0;
    unsigned m_nFlags = 0;

protected:
    CField(int code, bool calculated, ENUMTYPE_FIELD_ATTR attr, int filing, unsigned flags)
        : m_nCode(code), m_bCalculated(calculated), m_nAttr(attr), m_nFiling(filing), m_nFlags(flags) {}
};

class CFloatField : public CField {
public:
    // Short form: (initial, code).
    CFloatField(double initial, int code) : CField(code, false, 0, 0, 0), m_value(initial) {}
    // Long form: (present, initial, code, calculated, attribute, filing, flags).
    CFloatField(bool, double initial, int code, bool calculated, ENUMTYPE_FIELD_ATTR attr, int filing,
                unsigned flags)
        : CField(code, calculated, attr, filing, flags), m_value(initial) {}
    // Five-argument form: (initial, code, calculated, flags, attribute).
    CFloatField(double initial, int code, bool calculated, unsigned flags, ENUMTYPE_FIELD_ATTR attr)
        : CField(code, calculated, attr, 0, flags), m_value(initial) {}

    CFloatField& operator=(double value) {
        m_value = value;
        return *this;
    }
    operator double() const { return m_value; }
    double value() const { return m_value; }
    // Whether an entry of this line may be negative. No line the filer enters on these forms
    // can be: each is an amount paid, received, claimed or counted. A calculated amount is the
    // form's own and may be anything.
    bool entryMayBeNegative() const { return m_bCalculated; }

    Kind kind() const override { return Kind::Float; }
    void copyValueFrom(const CField& other) override;

    double m_value;
};

class CPercentField : public CFloatField {
public:
    CPercentField(bool present, double initial, int code, bool calculated, ENUMTYPE_FIELD_ATTR attr, int filing,
                  unsigned flags)
        : CFloatField(present, initial, code, calculated, attr, filing, flags) {}
    CPercentField(double initial, int code, bool calculated, unsigned flags)
        : CFloatField(initial, code, calculated, flags, 0) {}

    CPercentField& operator=(double value) {
        m_value = value;
        return *this;
    }
    Kind kind() const override { return Kind::Percent; }
};

class CIntField : public CField {
public:
    // (initial, attribute): a radio answer, -1 when unanswered.
    CIntField(int initial, ENUMTYPE_FIELD_ATTR attr) : CField(0, false, attr, 0, 0), m_value(initial) {}
    // (code, initial, attribute, filing, flags).
    CIntField(int code, int initial, ENUMTYPE_FIELD_ATTR attr, int filing, unsigned flags)
        : CField(code, false, attr, filing, flags), m_value(initial) {}

    CIntField& operator=(int value) {
        m_value = value;
        return *this;
    }
    operator int() const { return m_value; }
    Kind kind() const override { return Kind::Int; }
    void copyValueFrom(const CField& other) override;

    int m_value;
};

class CBoolField : public CField {
public:
    // (code, initial): a check box that is not filed.
    CBoolField(int code, int initial) : CField(code, false, 0, 0, 0), m_value(initial) {}
    // (initial).
    explicit CBoolField(int initial) : CField(0, false, 0, 0, 0), m_value(initial) {}
    // (code, initial, attribute, filing, flags).
    CBoolField(int code, int initial, ENUMTYPE_FIELD_ATTR attr, int filing, unsigned flags)
        : CField(code, false, attr, filing, flags), m_value(initial) {}

    CBoolField& operator=(int value) {
        m_value = value;
        return *this;
    }
    operator int() const { return m_value; }
    bool isSet() const { return m_value != 0; }
    Kind kind() const override { return Kind::Bool; }
    void copyValueFrom(const CField& other) override;

    int m_value;
};

class CStringField : public CField {
public:
    // (code, initial, maximum length, flags).
    CStringField(int code, const char* initial, int maxLength, unsigned flags)
        : CField(code, false, 0, 0, flags), m_value(initial), m_nMaxLength(maxLength) {}
    // (initial, maximum length).
    CStringField(const char* initial, int maxLength)
        : CField(0, false, 0, 0, 0), m_value(initial), m_nMaxLength(maxLength) {}

    CStringField& operator=(const CString& value) {
        m_value = value;
        return *this;
    }
    // True when the text holds nothing but blanks.
    bool IsEmptyIfRemoveBlank() const { return m_value.trimmed().isEmpty(); }
    Kind kind() const override { return Kind::String; }
    void copyValueFrom(const CField& other) override;

    CString m_value;
    int m_nMaxLength;
    // The line holds digits only (refusedCharacter); the model sets it for such a line.
    bool m_bDigitsOnly = false;
};

class CDateField : public CField {
public:
    // (code, attribute); the date starts invalid (not entered).
    CDateField(int code, ENUMTYPE_FIELD_ATTR attr) : CField(code, false, attr, 0, 0) {}

    CDateField& operator=(const QDate& value) {
        m_value = value;
        return *this;
    }
    Kind kind() const override { return Kind::Date; }
    void copyValueFrom(const CField& other) override;
    // The line takes the days of one year only (an invoice of the return's year).
    void takeDaysOfYear(int year) {
        m_firstDay = QDate(year, 1, 1);
        m_lastDay = QDate(year, 12, 31);
    }
    // Whether an entry of this line may be the date; no date (not entered) always may.
    bool takes(const QDate& date) const { return !date.isValid() || dateWithin(date, m_firstDay, m_lastDay); }

    QDate m_value;
    // The first and last day an entry may be; invalid when the line takes any day.
    QDate m_firstDay;
    QDate m_lastDay;
};
