// Article lines from a QR text: the reader types the codes, one a line; each code goes through
// the article editor onto the bottom-most free row, so that the validation fills and checks the
// line. A long first line (more than 18 characters) is the voucher's concept, not a code.
#include <QStringList>

#include "platform/ui/Hooks.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/load/MotorCarga.h"

namespace voucher {

void MotorCarga::ImportaQR() {
  QString texto;
  if (!preguntas_.TextoQR(texto)) return;
  const QStringList piezas = texto.split(QLatin1Char('\r'));
  ui::FlexGrid& g = cpte_.Articulos;
  EstadoComprobante& comprobante = cpte_.Comprobante;
  for (int i = 0; i < piezas.size(); ++i) {
    const QString& pieza = piezas.at(i);
    if (i == 0 && pieza.size() > 18) {
      preguntas_.PoneCampo(QStringLiteral("CONCEPTO"), pieza);
      ui::DoEvents();
      continue;
    }
    const QString codigo = util::DepuraTexto(pieza).trimmed();
    if (!codigo.isEmpty()) {
      const int fila = FilaLibreArticulos(g);
      g.MoverA(fila, ColArticulos::Codigo);
      g.SetTextMatrix(fila, ColArticulos::Codigo, codigo);
      comprobante.CargandoLineas = true;
      const bool aceptado = preguntas_.IngresaArticulo(fila, codigo, QString());
      ui::DoEvents();
      comprobante.CargandoLineas = false;
      // A refused code is no line: its row is emptied and takes the next code.
      if (!aceptado) VaciaFilaRechazada(fila);
      if (aceptado && !vb::Trim(g.TextMatrix(g.Rows() - 1, ColArticulos::Codigo)).isEmpty()) g.SetRows(g.Rows() + 1);
    }
    ui::DoEvents();
  }
}

}  // namespace voucher
