// The checks of the price and the other amounts of an article line: the cigarette article's
// internal tax worked out from the price typed, and the discount typed within the header's
// maximum.
#include "common/sql/Formatos.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/load/ChequeosArticulo.h"

namespace voucher {

namespace C = ColArticulos;

namespace {

// A number as VB's Str writes it: a leading blank when not negative, "." as the decimal point.
QString TextoStr(double valor) {
  QString t = QString::number(valor, 'g', 15);
  return valor < 0 ? t : QStringLiteral(" ") + t;
}

}  // namespace

void ChequeosArticulo::EspecialCigarrillo(const QString& Precio) {
  ui::FlexGrid& g = cpte_.Articulos;
  const QString cigarrillo = vb::Trim(cpte_.Inicio.CodigoCigarrillo);
  const int fila = g.Row();
  const QString codigo = vb::Trim(g.TextMatrix(fila, C::Codigo));
  if (cigarrillo.isEmpty() || codigo.isEmpty() || codigo.compare(cigarrillo, Qt::CaseInsensitive) != 0) return;
  if (!util::EsNumero(Precio)) throw vb::VbError(13, QStringLiteral("Type mismatch"));
  const vb::Currency n = util::TextoAImporte(Precio) / 1.054;
  const vb::Currency t = n * 68.1 / 100.0;
  g.SetTextMatrix(fila, C::Impuestos,
                  vb::CStr(ModGlobal::FmtMoneda(vb::CStr(vb::Variant(t)), ModGlobal::kDecimalesConfigurados)));
}

bool ChequeosArticulo::DescuentoPermitido(const QString& Valor, QString& Mensaje) {
  const vb::Currency d = util::TextoAImporte(Valor);
  const vb::Currency maximo = cpte_.Cabecera.DescuentoMaximo;
  if (d > vb::Currency() && d != vb::Currency::FromDouble(100) && d > maximo) {
    cpte_.Comprobante.ErrorValidacion = true;
    Mensaje = QStringLiteral("No se puede ingresar un descuento mayor al ") + TextoStr(maximo.ToDouble()) + QStringLiteral(" %");
    return false;
  }
  return true;
}

}  // namespace voucher
