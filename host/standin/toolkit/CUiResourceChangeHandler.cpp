// SPDX-FileCopyrightText: 2026 The TCWidgets authors
// SPDX-License-Identifier: MIT
#include "CUiResourceChangeHandler.h"

#include "CUiResource.h"

// Keeps each handler registered with CUiResource from construction to destruction, so that font,
// theme and scale notices reach its overrides.
CUiResourceChangeHandler::CUiResourceChangeHandler()
{
    CUiResource::registerHandler(this);
}

CUiResourceChangeHandler::CUiResourceChangeHandler(const CUiResourceChangeHandler &)
{
    CUiResource::registerHandler(this);
}

// Both objects are already registered by their own addresses, so assignment leaves the registry
// alone.
CUiResourceChangeHandler &CUiResourceChangeHandler::operator=(const CUiResourceChangeHandler &)
{
    return *this;
}

CUiResourceChangeHandler::~CUiResourceChangeHandler()
{
    CUiResource::unregisterHandler(this);
}

void CUiResourceChangeHandler::setFixFont() {}
void CUiResourceChangeHandler::themeChanged() {}
void CUiResourceChangeHandler::scaleChanged() {}
