// Included (without a guard, on purpose) right after an exported class: Qt's own default
// for the classes that follow.
#undef Q_DECL_HIDDEN_STATIC_METACALL
#define Q_DECL_HIDDEN_STATIC_METACALL Q_DECL_HIDDEN
