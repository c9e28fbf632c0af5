#pragma once
// vb::Igual (Strings.h) for a part of a text: the same letter-case-blind equality, for callers
// that look at a stretch of a longer text and would otherwise copy it into a QString first.
#include <QLatin1StringView>
#include <QStringView>

namespace vb {

bool IgualTexto(QStringView a, QLatin1StringView b);

}  // namespace vb
