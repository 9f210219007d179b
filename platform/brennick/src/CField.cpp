/*
 * Copies a value between fields of matching type; a source that fails the dynamic_cast leaves the
 * target unchanged, and only m_value is copied, not names or flags.
 */
#include <brennick/CField.h>

template <typename T>
static void copyIfSame(T& to, const CField& from) {
    if (auto* same = dynamic_cast<const T*>(&from))
        to.m_value = same->m_value;
}

void CFloatField::copyValueFrom(const CField& other) { copyIfSame(*this, other); }
void CIntField::copyValueFrom(const CField& other) { copyIfSame(*this, other); }
void CBoolField::copyValueFrom(const CField& other) { copyIfSame(*this, other); }
void CStringField::copyValueFrom(const CField& other) { copyIfSame(*this, other); }
void CDateField::copyValueFrom(const CField& other) { copyIfSame(*this, other); }
