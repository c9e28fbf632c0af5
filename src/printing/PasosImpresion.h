#pragma once
// One statement of a print routine under the common error dialog with the routine's name: Retry
// runs it again, Ignore goes on with the next statement, any other answer leaves the routine,
// which PasoImpresion signals by throwing AbandonoImpresion for the routine's entry to catch.
#include <QString>
#include <functional>

namespace printing {

struct AbandonoImpresion {};

void PasoImpresion(const QString& rutina, const std::function<void()>& paso);

}  // namespace printing
