#pragma once
// Every federal record that a host can state in a few lines exposes its settable
// members by name through a visitor, so a host or a test sets them without a table
// kept by hand.
#include <brennick/CString.h>

class RecordVisitor {
public:
    virtual ~RecordVisitor() = default;
    virtual void amount(const char* name, double& value) = 0;
    virtual void integer(const char* name, int& value) = 0;
    virtual void flag(const char* name, bool& value) = 0;
    // Text members (names, address, social insurance number); a visitor that only deals
    // in numbers leaves them alone.
    virtual void text(const char* name, CString& value) {
        (void)name;
        (void)value;
    }
};

// A member whose value no return can have: its name (null when there is none) and what
// is wrong with it.
struct InvalidMember {
    const char* name = nullptr;
    CString problem;
};

class CSettableRecord {
public:
    virtual ~CSettableRecord() = default;
    virtual void visitMembers(RecordVisitor& visitor) = 0;
    // The first member, once they are set, whose value no return can have; none unless a
    // record has such a rule.
    virtual InvalidMember findInvalidMember() const { return {}; }
};
