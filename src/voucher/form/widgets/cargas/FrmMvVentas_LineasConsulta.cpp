// Lines brought in from other article windows, and the last sale prices of an article:
//  - "Insertar Articulos utilizando el Borrador de Carga" opens the article lookup for picking;
//    its accept command hands the picked list to ObtieneBorrador, which enters every line
//    through the article cell editor exactly as the operator would (code confirmed with Enter,
//    quantity left in the open editor), so that CampoValida fills and checks each line;
//  - "Consultar Articulos en Base Maestra" opens the article creation with the text of the field
//    the operator was in and puts the created code into the article cell being edited;
//  - "Ultimos 10 precios del Articulo" shows FrmMuestraUltimosPrecios and enters the chosen price
//    into the line's price cell as the operator would.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>

#include "common/format/ListasGrillas.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Sistema.h"
#include "platform/util/Valores.h"
#include "platform/util/widgets/Controles.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/servicios/ServiciosMostrador.h"
#include "voucher/form/widgets/FrmMuestraUltimosPrecios.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

namespace C = ::ColArticulos;

namespace {

constexpr int kEnter = 13;
constexpr int kTipoIncompatible = 13;

// The busy indicator while the picked list is copied.
struct Ocupado {
  Ocupado() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Ocupado() { QApplication::restoreOverrideCursor(); }
};

// A picked quantity: an empty text is 0; a text that is not a number (with a point or the
// regional separator) cannot be read.
bool LeeCantidad(const QString& texto, float& cantidad) {
  const QString t = vb::Trim(texto);
  if (t.isEmpty()) {
    cantidad = 0;
    return true;
  }
  bool ok = false;
  const double v = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
  if (!ok) return false;
  cantidad = static_cast<float>(util::TextoAImporte(QString::number(v, 'f', 4).replace(QLatin1Char('.'), util::SeparadorDecimal())).ToDouble());
  return true;
}

}  // namespace

QString FrmMvVentas::TextoCantidadBorrador(float Cantidad) {
  QString t = QString::number(static_cast<double>(Cantidad), 'g', 7);
  if (t.contains(QLatin1Char('e'))) t = QString::number(static_cast<double>(Cantidad), 'f', 7);
  const bool negativo = t.startsWith(QLatin1Char('-'));
  if (negativo) t.remove(0, 1);
  if (t.startsWith(QLatin1String("0."))) t.remove(0, 1);
  return (negativo ? QStringLiteral("-") : QStringLiteral(" ")) + t;
}

// ---------------------------------------------------------------- picked list

void FrmMvVentas::MnuInsertarBorrador_Click() {
  PedidoConsultaArticulos p;
  p.DesdeForm = true;
  p.EsCompras = false;
  p.EsVentas = true;
  p.pBuscarPorCodigoDeBarra = ChkCodigoBarra->isChecked();
  p.jDeposito = TextoCampo(QStringLiteral("IDDEPOSITO"));
  if (p.jDeposito.isEmpty()) p.jDeposito = QStringLiteral("1");
  p.ListaPrecios = TextoCampo(QStringLiteral("IDLISTA"));
  p.ClasePrecio = TextoCampo(QStringLiteral("CLASEPR"));
  p.CondicionVenta = TextoCampo(QStringLiteral("IDCOND_CPRA_VTA"));
  ServiciosMostrador::Actual().ConsultaArticulos(*this, p);
}

void FrmMvVentas::ObtieneBorrador(ui::FlexGrid& Borrador) {
  ui::FlexGrid& g = *MSFlexGrid2;
  Ocupado ocupado;
  QStringList sinCantidad;
  bool abandona = false;
  // A type mismatch is passed over; any other failure goes to the common error routine, whose
  // Retry and Ignore both repeat the step and Abort leaves the copy (lines written stay).
  const data::Manejador manejador = [&](const data::ErrorCapturado& e, int) {
    if (e.numero == kTipoIncompatible) return data::Tras::Seguir;
    const int r = ModGlobal::MensajeError(e.Lib(), ui::kBotonesError, QStringLiteral("Especial"));
    const data::Tras tras = data::TrasDeRespuesta(r, data::Tras::Reintentar);
    if (tras == data::Tras::Salir) abandona = true;
    return tras;
  };
  for (int fila = 1; fila < Borrador.Rows() && !abandona; ++fila) {
    QString codigo, textoCantidad;
    float cantidad = 0;
    bool saltar = false;
    data::CorrerPasos(
        {[&] {
           const QStringList campos = (Borrador.TextMatrix(fila, C::Codigo) + QLatin1Char('\t') +
                                       Borrador.TextMatrix(fila, C::Descripcion) + QLatin1Char('\t') +
                                       Borrador.TextMatrix(fila, C::Cantidad))
                                          .split(QLatin1Char('\t'));
           if (campos.size() < 3) {
             saltar = true;
             return false;
           }
           codigo = vb::Trim(util::DepuraTexto(campos[0]));
           if (codigo.isEmpty()) {
             saltar = true;
             return false;
           }
           if (!LeeCantidad(util::DepuraTexto(campos[2]), cantidad)) {
             // Never the previous line's quantity: the line is left out and named at the end.
             sinCantidad << codigo + QStringLiteral(" (") + vb::Trim(campos[2]) + QStringLiteral(")");
             saltar = true;
             return false;
           }
           textoCantidad = TextoCantidadBorrador(cantidad);
           return true;
         },
         [&] {
           const int ultima = g.Rows() - 1;
           g.SetRow(ultima);
           g.SetTextMatrix(ultima, C::Codigo, codigo);
           g.SetTextMatrix(ultima, C::Descripcion, QString());
           g.SetTextMatrix(ultima, C::Cantidad, textoCantidad);
           Comprobante.CargandoLineas = false;
           return true;
         },
         [&] {
           g.SetCol(C::Codigo);
           g.SetRow(g.Rows() - 1);
           MSFlexGrid2_DblClick();
           txtEdit2->setText(codigo);
           Comprobante.ErrorValidacion = false;
           int enter = kEnter;
           TxtEdit2_KeyDown(enter, 0);
           return true;
         },
         [&] {
           if (Comprobante.ErrorValidacion) {
             Comprobante.CargandoLineas = false;
             return true;
           }
           g.SetCol(C::Cantidad);
           g.SetRow(g.Rows() - 1);
           MSFlexGrid2_DblClick();
           txtEdit2->setText(cantidad == 0 ? QStringLiteral("1")
                                           : vb::Trim(textoCantidad).replace(QLatin1Char('.'), util::SeparadorDecimal()));
           Comprobante.CargandoLineas = false;
           return true;
         }},
        manejador);
    if (saltar || abandona) continue;
    if (!ChkCodigoBarra->isChecked()) g.SetRows(g.Rows() + 1);
    ui::DoEvents();
  }
  if (!sinCantidad.isEmpty()) {
    ui::Operador::Actual().MsgBox(QStringLiteral("No se ingresaron estas lineas porque su cantidad no es valida:\r\n") +
                                      sinCantidad.join(QStringLiteral("\r\n")),
                                  ui::vbExclamation, QStringLiteral("Aviso al Operador"));
  }
}

// ---------------------------------------------------------------- article creation

void FrmMvVentas::mnumaestroart_Click() {
  if (vb::Trim(ModGlobal::Cfg(QStringLiteral("ArticulosPermitealtaAutomatica"))).compare(QLatin1String("SI"), Qt::CaseInsensitive) !=
      0) {
    ui::Operador::Actual().MsgBox(
        QStringLiteral("Para utilizar esta opcion, debe configurar Alta Automatica de Articulos, desde configuracion general"),
        ui::vbInformation, QStringLiteral("Aviso al operador"));
    return;
  }
  auto* campo = qobject_cast<QLineEdit*>(CampoActual);
  const ResultadoAltaArticulo alta =
      ServiciosMostrador::Actual().AltaArticulo(campo ? campo->text() : QString(), TextoCampo(QStringLiteral("idlista")));
  if (!alta.Aceptado) return;
  if (!alta.CodigoNuevo.isEmpty()) {
    txtEdit2->setText(alta.CodigoNuevo);
    CampoValida(txtEdit2);
    return;
  }
  txtEdit2->setText(QString());
  ModGlobal::BlanqueaFilaGrid(*MSFlexGrid2, MSFlexGrid2->Row(), 0);
}

// ---------------------------------------------------------------- last sale prices

void FrmMvVentas::MnuUltimosPrecios_Click() {
  if (Comprobante.CargadoDesdeOrigen) return;
  const int fila = MSFlexGrid2->Row();
  FrmMuestraUltimosPrecios dialogo(this);
  dialogo.pImporte = vb::Currency();
  dialogo.pCuenta = TextoCampo(QStringLiteral("CUENTA"));
  dialogo.pIdArticulo = MSFlexGrid2->TextMatrix(fila, C::Codigo);
  dialogo.pTc = vb::Trim(vb::Right(CmbTC->currentText(), 5));
  dialogo.Form_Load();
  ui::Operador::Actual().ShowModal(&dialogo, QStringLiteral("FrmMuestraUltimosPrecios"));
  if (!dialogo.pAceptar || !Inicio.PuedeModificarPrecio || dialogo.pImporte == vb::Currency()) return;
  // The price taken is the price the customer paid, in the terms of the line's price cell (with
  // VAT where the voucher's letter holds prices with VAT), typed into that cell as the operator
  // types one, and confirmed with Enter: the line, its total and the voucher's are priced by it,
  // and what changes the line later (its quantity typed again) keeps it. A price cell that cannot
  // be edited keeps its price.
  ui::FlexGrid& g = *MSFlexGrid2;
  g.SetRow(fila);
  g.SetCol(C::Importe);
  MSFlexGrid2_DblClick();
  if (g.Col() != C::Importe || txtEdit2->isHidden() || !vb::Igual(util::DataFieldDe(txtEdit2), "ArtImporte")) return;
  const vb::Currency precio =
      Calculo().PrecioCeldaDesdeSinIva(dialogo.pImporte, dialogo.pAlicIva, TextoCampo(QStringLiteral("CONDICIONIVA")));
  txtEdit2->setText(vb::CStr(vb::Variant(precio)));
  int enter = kEnter;
  TxtEdit2_KeyDown(enter, 0);
}

}  // namespace voucher
