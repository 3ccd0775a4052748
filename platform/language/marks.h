#pragma once
// Marks for translatable texts in code that does not stand on Qt: the same names Qt gives them,
// since the catalogue's refresh (lupdate) reads the names, not what they expand to. A marked text
// is rendered in the user's language where it is shown (platform/language/language.h).

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(context, text) text
#endif
