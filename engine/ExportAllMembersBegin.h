// Included (without a guard, on purpose) just before the declaration of a class the module
// exports with all its members: Qt declares a class's qt_static_metacall hidden, so for the
// classes between this header and ExportAllMembersEnd.h that attribute is dropped.
#undef Q_DECL_HIDDEN_STATIC_METACALL
#define Q_DECL_HIDDEN_STATIC_METACALL
