// FrmMvVentas: the task (service) lines. The branches of CampoValida for the task code, the
// hours and the hourly price cells; the task record into the row (DatosTarea, ValorHoraT), the
// additional-data dialog (DatosAdic) and the walk that re-validates every task row when the
// header's VAT condition changes (TotalizarDetalleTareas).
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "common/sql/Formatos.h"
#include "common/sql/Registros.h"
#include "common/format/ListasGrillas.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/TotalesComun.h"
#include "voucher/form/servicios/ServiciosTareas.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/lineas/CeldasTareas.h"
#include "voucher/form/widgets/validacion/RamasValidacion.h"
#include "voucher/form/widgets/validacion/FrmMvVentas_Validacion.h"

namespace voucher {

namespace T = ColTareas;

namespace {

using vb::Igual;

// A Null field reads as an empty text.
QString CampoTarea(ado::Recordset& rs, const char* nombre) { return maestros::Campo(rs, QString::fromLatin1(nombre)); }

// Accepts the words in English and Spanish and otherwise goes by the number: "-1" and "1" are
// true, "0" and a blank are false.
bool Verdadero(const QString& texto) {
  const QString t = vb::Trim(texto);
  if (t.isEmpty()) return false;
  if (Igual(t, "true") || Igual(t, "verdadero")) return true;
  if (Igual(t, "false") || Igual(t, "falso")) return false;
  return util::TextoANumero(t) != 0;
}

// Turns an hours text into whole minutes, so that RamaHoras can compare it with zero as a number.
int MinutosDeHoras(const QString& texto) {
  return static_cast<int>(vb::CDbl(ModGlobal::HorasAMinutos(texto, QStringLiteral("HHHH"), QStringLiteral("MM"), 1)));
}

// The hourly value of the task for the header's price class (CLASEPR 0 to 8), else its ValorHora.
vb::Currency ValorHoraT(const VentanaComprobante& v, ado::Recordset& Tarea) {
  // The value starts at zero and each read that fails leaves it as it was, so the order of
  // fallback is the field of the price class, then ValorHora, then zero.
  vb::Currency V;
  data::IgnoraErrores([&] { V = util::TextoAImporte(CampoTarea(Tarea, "ValorHora")); });
  const QString K = v.TextoCampo(QStringLiteral("CLASEPR"));
  static const char* const campos[] = {"Costo",      "ValorHora",  "ValorHora2", "ValorHora3", "ValorHora4",
                                       "ValorHora5", "ValorHora6", "ValorHora7", "ValorHora8"};
  // The test on a single digit from 0 to 8 keeps the index inside the nine names. Class "0" reads
  // Costo, "1" reads ValorHora and "3" reads ValorHora3, while "", "9" or "12" keep the ValorHora
  // read above.
  if (K.length() == 1 && K[0] >= QLatin1Char('0') && K[0] <= QLatin1Char('8')) {
    const char* campo = campos[K[0].unicode() - '0'];
    data::IgnoraErrores([&] { V = util::TextoAImporte(CampoTarea(Tarea, campo)); });
  }
  return V;
}

// The task record into the current row of the tasks grid.
void DatosTarea(VentanaComprobante& v, ado::Recordset& Tarea) {
  // Writes to the grid's current row, so the caller must have placed the grid on the task's row.
  ui::FlexGrid& g = *v.MSFlexGrid1;
  const int r = g.Row();
  g.SetTextMatrix(r, T::Descripcion, vb::Trim(CampoTarea(Tarea, "Descripcion")));
  const QString valor = totales::TextoDinero(ValorHoraT(v, Tarea));
  // The hourly value is stored twice: formatted as money in Importe, and as plain text in
  // ImporteSinIVA.
  g.SetTextMatrix(r, T::Importe, vb::CStr(ModGlobal::FmtMoneda(valor, ModGlobal::kDecimalesConfigurados)));
  g.SetTextMatrix(r, T::AuxCuentaContable, CampoTarea(Tarea, "CuentaContable"));
  g.SetTextMatrix(r, T::ImporteSinIVA, totales::TextoDinero(ValorHoraT(v, Tarea)));
  // Stored as "1" or "0" because RamaValorHora later demands a number in this cell.
  g.SetTextMatrix(r, T::AuxEsExento, Verdadero(CampoTarea(Tarea, "Exento")) ? QStringLiteral("1") : QStringLiteral("0"));
  g.SetTextMatrix(r, T::AuxTasaIVA, totales::TextoDoble(util::TextoANumero(CampoTarea(Tarea, "TasaIVA"))));
  // A text already in the row is kept; the record's description only fills a blank.
  if (vb::Trim(g.TextMatrix(r, T::AuxObservAdic)).isEmpty()) {
    g.SetTextMatrix(r, T::AuxObservAdic, CampoTarea(Tarea, "descripcionadicional"));
  }
}

// The additional-data dialog of the task on the current row, its answers into the row.
void DatosAdic(VentanaComprobante& v, const QString& CodigoTarea, ado::Recordset& Tarea) {
  ui::FlexGrid& g = *v.MSFlexGrid1;
  // The row number is taken before the dialog opens, and the answers are written back to that same
  // row.
  const int r = g.Row();
  DatosAdicTarea d;
  d.CodigoTarea = CodigoTarea;
  d.Descripcion = vb::Trim(CampoTarea(Tarea, "Descripcion"));
  d.DatosAdicionales = g.TextMatrix(r, T::AuxObservAdic);
  d.FechaEstInicio = g.TextMatrix(r, T::AuxFechaInicio);
  d.FechaEstFin = g.TextMatrix(r, T::AuxFechaFin);
  d.IdTecnico = g.TextMatrix(r, T::AuxIdTecnico);
  d.FechaInicioComprobante = v.TextoCampo(QStringLiteral("fecha"));
  // The structure carries data both ways: it goes in with the row's present values, and whatever
  // it holds after the call is written to the row.
  ServiciosTareas::Actual().FrmDatosAdicTareas(d);
  g.SetTextMatrix(r, T::AuxObservAdic, d.DatosAdicionales);
  g.SetTextMatrix(r, T::AuxFechaInicio, d.FechaEstInicio);
  g.SetTextMatrix(r, T::AuxFechaFin, d.FechaEstFin);
  g.SetTextMatrix(r, T::AuxIdTecnico, d.IdTecnico);
}

}  // namespace

// Chooses the branch by the field name of the cell being checked. The last return takes every name
// not listed, so a new cell needs its own test above it.
FrmMvVentas::FinRama RamasValidacion::RamaCeldaTareaConcepto(LlamadaValidacion& v) {
  const QString& c = v.CampoEvaluado;
  if (Igual(c, "IDTAREA")) return CeldasTareas(w_).RamaTarea(v);
  if (Igual(c, "HORASESTIMADAS")) return CeldasTareas(w_).RamaHoras(v);
  if (Igual(c, "VALORHORA")) return CeldasTareas(w_).RamaValorHora(v);
  if (Igual(c, "OCDESCRIPCION")) return RamaConceptoDetalle(v);
  if (Igual(c, "OCIMPORTESINIVA")) return RamaConceptoSinIva(v);
  return RamaConceptoImporte(v);
}

// Totals the grid's current row only. The exemption passed on is the window's check box, and a
// missing box counts as not exempt.
void CeldasTareas::TotalizaFilaTarea(const QString& IdTarea) {
  ui::FlexGrid& g = *w.MSFlexGrid1;
  w.Totales().TotalizaLineaTareas(g, g.Row(), w.LetraLineas(vb::Trim(w.TextoCampo(QStringLiteral("CONDICIONIVA")))),
                                  IdTarea, false,
                                  w.ChkServiciosExentos && w.ChkServiciosExentos->checkState() == Qt::Checked);
}

// Checks the code, fills the row from the task record, offers the additional-data dialog and then
// totals. While the rows are being recalculated, the filling and the dialog are left out.
FrmMvVentas::FinRama CeldasTareas::RamaTarea(FrmMvVentas::LlamadaValidacion& v) {
  ui::FlexGrid& g = *w.MSFlexGrid1;
  const int r = g.Row();
  if (v.ValorCampo.isEmpty()) {
    // Clearing the code is not an error: the row is blanked from its description column and the
    // cell is accepted.
    ModGlobal::BlanqueaFilaGrid(g, r, T::Descripcion);
    return FrmMvVentas::FinRama::Normal;
  }
  ado::Recordset tarea;
  if (!ModGlobal::BuscaRegistro(QStringLiteral("V_TA_TAREAS"), vb::Trim(v.ValorCampo), QStringLiteral("IDTAREA"), &tarea) ||
      !maestros::HayFila(tarea)) {
    w.Comprobante.ErrorValidacion = true;
    v.MensajeValidacion = QStringLiteral("El Codigo de tarea (") + v.ValorCampo +
                          QStringLiteral(") no es correcto o no esta habilitado para Ventas ");
    return FrmMvVentas::FinRama::Error;
  }
  // Vouchers whose label starts with "OT" may repeat a task without any notice.
  const bool ordenTrabajo = w.lblTC && w.lblTC->text().startsWith(QLatin1String("OT"));
  if (!ordenTrabajo) {
    std::int32_t fila = 0;
    // The notice only informs the operator; the repeated task goes on and is accepted.
    if (w.gCmnCpte().TareaRepetida(g, v.ValorCampo, r, fila)) {
      ui::Operador::Actual().MsgBox(QStringLiteral("Tarea/Servicio ya informado en la Linea: ") + QStringLiteral(" ") +
                                        QString::number(fila),
                                    ui::vbQuestion | ui::vbOKOnly, QStringLiteral("Aviso al Operador"));
    }
  }
  // In the walk of TotalizarDetalleTareas the row keeps its own description, price and hours;
  // loading the record again would replace what the operator had typed.
  if (!w.Comprobante.RecalculandoLineas) {
    DatosTarea(w, tarea);
    // The estimated hours are only a starting value, so hours already entered stay when the code
    // is changed.
    if (vb::Trim(g.TextMatrix(r, T::Cantidad)).isEmpty()) {
      std::int32_t horas = 0, minutos = 0;
      const QString estimadas = CampoTarea(tarea, "HorasEstimadas");
      g.SetTextMatrix(r, T::Cantidad,
                      vb::CStr(ModGlobal::FmtHoras(vb::Variant(util::TextoANumero(estimadas)), horas, minutos, 0)));
    }
  }
  // DatosTarea does the same when it runs; this covers the recalculation, where it is skipped.
  if (vb::Trim(g.TextMatrix(r, T::AuxObservAdic)).isEmpty()) {
    g.SetTextMatrix(r, T::AuxObservAdic, CampoTarea(tarea, "descripcionadicional"));
  }
  // The dialog opens only if the setting is "SI", the task asks for the data, no recalculation is
  // under way and SonAdicionales is off.
  if (vb::Trim(ModGlobal::Cfg(QStringLiteral("DatosAdicionalesTareasVentas"))).compare(QLatin1String("SI"),
                                                                                      Qt::CaseInsensitive) == 0 &&
      Verdadero(CampoTarea(tarea, "pidedatosadic")) && !w.Comprobante.RecalculandoLineas && !w.Inicio.SonAdicionales) {
    DatosAdic(w, v.ValorCampo, tarea);
  }
  // The row is totalled before the voucher total is refreshed, so that the refresh finds the row's
  // new amounts. The other task branches keep the same order.
  TotalizaFilaTarea(v.ValorCampo);
  w.Calculo().RefrescaTotalComprobante();
  return FrmMvVentas::FinRama::Normal;
}

// Compares in minutes, so half an hour is accepted although its hour part is zero.
FrmMvVentas::FinRama CeldasTareas::RamaHoras(FrmMvVentas::LlamadaValidacion& v) {
  ui::FlexGrid& g = *w.MSFlexGrid1;
  if (MinutosDeHoras(v.ValorCampo) <= 0) {
    w.Comprobante.ErrorValidacion = true;
    v.MensajeValidacion = QStringLiteral("La cantidad de horas debe ser mayor a cero");
    return FrmMvVentas::FinRama::Error;
  }
  // The hours go into the cell first, because the totalling is given the grid and not the value
  // being checked.
  g.SetTextMatrix(g.Row(), T::Cantidad, v.ValorCampo);
  TotalizaFilaTarea(g.TextMatrix(g.Row(), T::Codigo));
  w.Calculo().RefrescaTotalComprobante();
  return FrmMvVentas::FinRama::Normal;
}

FrmMvVentas::FinRama CeldasTareas::RamaValorHora(FrmMvVentas::LlamadaValidacion& v) {
  ui::FlexGrid& g = *w.MSFlexGrid1;
  const int r = g.Row();
  // The exempt flag of the row is read as a whole number: a row without task has none (type mismatch).
  const QString marca = vb::Trim(g.TextMatrix(r, T::AuxEsExento));
  if (!util::EsNumero(marca)) throw vb::VbError(13, QStringLiteral("Type mismatch"));
  // Either source is enough: the task's own flag in the row or the window's exemption for all
  // services.
  const bool exento = util::TextoAEntero(marca) != 0 ||
                      (w.ChkServiciosExentos && w.ChkServiciosExentos->checkState() == Qt::Checked);
  QString letra = w.LetraLineas(vb::Trim(w.TextoCampo(QStringLiteral("CONDICIONIVA"))));
  // Derives the price without VAT from the typed one, using the voucher letter, the exemption and
  // the VAT rate stored in the row.
  const vb::Currency sinIva = w.Totales().ImporteSinIvaSegunLetra(util::TextoAImporte(v.ValorCampo), letra, exento,
                                                                  exento, util::TextoANumero(g.TextMatrix(r, T::AuxTasaIVA)));
  g.SetTextMatrix(r, T::ImporteSinIVA, totales::TextoDinero(sinIva));
  TotalizaFilaTarea(g.TextMatrix(r, T::Codigo));
  w.Calculo().RefrescaTotalComprobante();
  return FrmMvVentas::FinRama::Normal;
}

// Repeats the task-code check on each row as if the operator had entered it, using the real cell
// editor TxtEdit.
void FrmMvVentas::TotalizarDetalleTareas() {
  ui::FlexGrid& g = *MSFlexGrid1;
  // Must be on before the first check: RamaTarea looks at it to leave the row's data alone and the
  // dialog closed.
  Comprobante.RecalculandoLineas = true;
  const int filas = g.Rows();
  EditorCelda& editor = EditorDe(TxtEdit);
  // Every row is walked; a row refused on the way (its message shown) leaves the walk refused,
  // though each row's check starts clear.
  bool rechazada = false;
  // Starts at 1 because row 0 holds the headings.
  for (int r = 1; r < filas; ++r) {
    g.SetRow(r);
    // The grid and the editor are set up before CampoValida because the check depends on them: the
    // row says where to write, the DataField which branch to take and the text which code to look
    // up.
    g.SetCol(T::Codigo);
    editor.SetDataField(QStringLiteral("IdTarea"));
    editor.SetTag(QStringLiteral("v_ta_tareas"));
    editor.SetMaxLength(4);
    TxtEdit->setText(vb::Trim(g.TextMatrix(r, T::Codigo)));
    CampoValida(TxtEdit);
    rechazada = rechazada || Comprobante.ErrorValidacion;
    TxtEdit->clear();
  }
  // Restores the result of the whole walk: if row 2 was refused and row 3 accepted, the flag would
  // otherwise end up clear.
  Comprobante.ErrorValidacion = rechazada;
  Comprobante.RecalculandoLineas = false;
  TxtEdit->setVisible(false);
  // Runs after the walk so that the final total covers every row.
  Calculo().RefrescaTotalComprobante();
}

}  // namespace voucher
