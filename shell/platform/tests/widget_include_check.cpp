// Compiled by the PlatformKeepsQtPrivate test, which expects it to fail: a
// library linked to the platform layer does not see Qt's headers.
#include <QWidget>
