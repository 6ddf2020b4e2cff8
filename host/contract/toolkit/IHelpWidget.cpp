#include "IHelpWidget.h"

// Defined here so the interface's type information lives in this library only.
IHelpWidget::~IHelpWidget() = default;
