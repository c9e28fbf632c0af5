// The rules of an article line that the article cells of the field validation run: the article in
// the header's price list, the exemptions of a line (proforma descriptions, exempt by law), the
// size and colour variants, the lot's dispatch data, the customer's earlier discount; the mark of
// a refused article cell and the letter of the lines. The checks that read the database or the
// voucher are voucher/load's (ChequeosArticulo) over the window's voucher, answered by the window;
// the editor, the variants' window and the dispatch window stay here.
#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QLineEdit>
#include <functional>

#include "common/sql/Formatos.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/util/widgets/Controles.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "session/FechaServidor.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/ast.h"
#include "voucher/form/servicios/ServiciosArticulo.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/validacion/RamasValidacion.h"
#include "voucher/load/ChequeosArticulo.h"

namespace voucher {

namespace C = ColArticulos;

namespace {

using vb::Igual;

}  // namespace

void RamasValidacion::MarcaFilaRechazada(const QString& NombreCampo, const QString& Mensaje) {
  if (!w_.MSFlexGrid2) return;
  if (!Igual(NombreCampo, "IDARTICULO") && !Igual(NombreCampo, "IDUNIDAD") && !Igual(NombreCampo, "CANTIDAD")) return;
  if (!(w_.ChkCodigoBarra->isChecked() || w_.Comprobante.CargaSilenciosa)) return;
  const int fila = w_.MSFlexGrid2->Row();
  if (fila < 1 || fila >= w_.MSFlexGrid2->Rows()) return;
  w_.MSFlexGrid2->SetCellFontBold(true);
  w_.MSFlexGrid2->SetTextMatrix(fila, C::Descripcion, Mensaje);
  QApplication::beep();
}

QString FrmMvVentas::LetraLineas(const QString& CondicionIvaCliente, bool Efectiva) {
  const QString letra = ast::LetraComprobante(Comprobante.CondIvaEmpresa, CondicionIvaCliente);
  return Efectiva ? LetraEfectiva(letra) : letra;
}

ChequeosArticulo FrmMvVentas::ChequeosDeArticulo() { return ChequeosArticulo(Cpte(), gCmnCpte(), PreguntasDeCarga()); }

bool RamasValidacion::ArticuloEnLista(const QString& Codigo, QString& Mensaje) {
  if (w_.ChequeosDeArticulo().ArticuloEnLista(Codigo, Mensaje)) return true;
  w_.CeldaEscrita();
  w_.txtEdit2->clear();
  return false;
}

// ---- the size variants

bool RamasValidacion::TieneVariantesTalle(const QString& IdArticulo) {
  // The check's read of the voucher's articles with variants answers for this one.
  if (w_.Validacion.ConVariantesTalle) return w_.Validacion.ConVariantesTalle->contains(vb::Trim(IdArticulo));
  try {
    return ChequeosArticulo::HayVariantesTalle(IdArticulo);
  } catch (const std::exception&) {
    return false;  // the size matrix never refuses
  }
}

bool RamasValidacion::verificaTalle(const QString& IdArticulo,
                                    const std::function<bool(const QString& cantidad, QString& mensaje)>& stock) {
  int fila = w_.MSFlexGrid2->Row();
  bool resultado = false;
  const auto paso = [](const std::function<void()>& f) {
    try {
      f();
    } catch (const std::exception&) {
      // The size matrix never refuses: a step that fails is skipped and the next one runs.
    }
  };
  if (!TieneVariantesTalle(IdArticulo)) return false;
  ResultadoTalles talles;
  paso([&] {
    talles = ServiciosArticulo::Actual().FrmSexoTalleColor(util::TextoANumero(TextoEditorArticulos()), IdArticulo,
                                                          vb::Trim(w_.TextoCampo(QStringLiteral("IdDeposito"))));
  });
  if (talles.Aceptado) {
    paso([&] { w_.MSFlexGrid2->SetRow(fila); });
    if (talles.CantidadCero) {
      paso([&] {
        w_.CeldaEscrita();
        w_.txtEdit2->setText(QStringLiteral("0"));
        w_.MSFlexGrid2->SetTextMatrix(fila, C::Cantidad, QStringLiteral("0"));
      });
    } else {
      for (const auto& [codigo, cantidad] : talles.Variantes) {
        if (util::TextoAImporte(cantidad) <= vb::Currency()) continue;
        paso([&] {
          if (w_.MSFlexGrid2->Row() >= w_.MSFlexGrid2->Rows() - 1) w_.MSFlexGrid2->SetRows(w_.MSFlexGrid2->Rows() + 1);
          w_.MSFlexGrid2->SetTextMatrix(fila, C::Codigo, codigo);
          w_.MSFlexGrid2->SetRow(fila);
          w_.MSFlexGrid2->SetCol(C::Codigo);
          w_.CeldaEscrita();
          w_.gCmnCpte().TextPropiedades(w_.EditorDe(w_.txtEdit2), C::Codigo);
          w_.txtEdit2->setText(codigo);
          w_.CampoValida(w_.txtEdit2);
        });
        paso([&] { w_.MSFlexGrid2->SetTextMatrix(fila, C::Cantidad, cantidad); });
        // The variant's own stock: a quantity above it is refused and its line given up.
        QString mensaje;
        paso([&] { w_.MSFlexGrid2->SetRow(fila); });
        if (stock && !stock(cantidad, mensaje)) {
          ui::Operador::Actual().MsgBox(mensaje, ui::vbCritical, QStringLiteral("Aviso al operador"));
          paso([&] { ModGlobal::BlanqueaFilaGrid(*w_.MSFlexGrid2, fila, 0); });
          w_.Comprobante.ErrorValidacion = false;
          continue;
        }
        resultado = true;
        ++fila;
      }
    }
  }
  paso([&] {
    if (w_.MSFlexGrid2->Row() >= w_.MSFlexGrid2->Rows() - 1) w_.MSFlexGrid2->SetRows(w_.MSFlexGrid2->Rows() + 1);
  });
  return resultado;
}

void RamasValidacion::ValidaLoteIngreso(const QString& TcLinea, QString& Despacho, QString& Origen, QString& Aduana) {
  const QString lotes = vb::Trim(w_.MSFlexGrid2->TextMatrix(w_.MSFlexGrid2->Row(), C::AuxNroLote));
  if (Igual(vb::Trim(TcLinea), "FC") && !lotes.isEmpty()) {
    ui::Operador::Actual().MsgBox(QStringLiteral("El lote de este producto es ") +
                                      w_.MSFlexGrid2->TextMatrix(w_.MSFlexGrid2->Row(), C::AuxNroLote)
                                          .replace(QChar(0xFF), QLatin1Char('|')),
                                  ui::vbInformation | ui::vbOKCancel, QStringLiteral("Atencion"));
    return;
  }
  if (w_.ChkLote->isChecked() || vb::Trim(Despacho).isEmpty()) {
    ServiciosArticulo::Actual().FrmDespacho(Despacho, Origen, Aduana);
  }
}

}  // namespace voucher
