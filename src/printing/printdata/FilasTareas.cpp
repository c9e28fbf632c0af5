#include "printing/printdata/DatosImpresion.h"

namespace printing {

// Not written yet: the voucher prints without these rows.
void AgregaFilasTareas(DatosImpresion&) {}

}  // namespace printing
