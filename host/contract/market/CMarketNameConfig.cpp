/*
 * Copies the names given, so later changes to the caller's map don't show here.
 */
#include "CMarketNameConfig.h"

CMarketNameConfig::CMarketNameConfig(const QMap<QString, QString> &names)
    : m_names(names)
{
}
