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
#include "voucher/form/widgets/validacion/FrmMvVentas_Validacion.h"

namespace voucher {

namespace T = ColTareas;

namespace {

using vb::Igual;

// A Null field reads as an empty text.
QString CampoTarea(ado::Recordset& rs, const char* nombre) { return maestros::Campo(rs, QString::fromLatin1(nombre)); }

bool Verdadero(const QString& texto) {
  const QString t = vb::Trim(texto);
  if (t.isEmpty()) return false;
  if (Igual(t, "true") || Igual(t, "verdadero")) return true;
  if (Igual(t, "false") || Igual(t, "falso")) return false;
  return util::TextoANumero(t) != 0;
}

}  // namespace

bool FrmMvVentas::EsCampoTareaConcepto(const QString& c) {
  return Igual(c, "IDTAREA") || Igual(c, "HORASESTIMADAS") || Igual(c, "VALORHORA") || Igual(c, "OCDESCRIPCION") ||
         Igual(c, "OCIMPORTESINIVA") || Igual(c, "OCIMPORTE");
}

FrmMvVentas::FinRama FrmMvVentas::RamaCeldaTareaConcepto(LlamadaValidacion& v) {
  const QString& c = v.CampoEvaluado;
  if (Igual(c, "IDTAREA")) return RamaTarea(v);
  if (Igual(c, "HORASESTIMADAS")) return RamaHoras(v);
  if (Igual(c, "VALORHORA")) return RamaValorHora(v);
  if (Igual(c, "OCDESCRIPCION")) return RamaConceptoDetalle(v);
  if (Igual(c, "OCIMPORTESINIVA")) return RamaConceptoSinIva(v);
  return RamaConceptoImporte(v);
}

int FrmMvVentas::MinutosDeHoras(const QString& texto) {
  return static_cast<int>(vb::CDbl(ModGlobal::HorasAMinutos(texto, QStringLiteral("HHHH"), QStringLiteral("MM"), 1)));
}

vb::Currency FrmMvVentas::ValorHoraT(ado::Recordset& Tarea) {
  vb::Currency V;
  data::IgnoraErrores([&] { V = util::TextoAImporte(CampoTarea(Tarea, "ValorHora")); });
  const QString K = TextoCampo(QStringLiteral("CLASEPR"));
  static const char* const campos[] = {"Costo",      "ValorHora",  "ValorHora2", "ValorHora3", "ValorHora4",
                                       "ValorHora5", "ValorHora6", "ValorHora7", "ValorHora8"};
  if (K.length() == 1 && K[0] >= QLatin1Char('0') && K[0] <= QLatin1Char('8')) {
    const char* campo = campos[K[0].unicode() - '0'];
    data::IgnoraErrores([&] { V = util::TextoAImporte(CampoTarea(Tarea, campo)); });
  }
  return V;
}

void FrmMvVentas::DatosTarea(ado::Recordset& Tarea) {
  ui::FlexGrid& g = *MSFlexGrid1;
  const int r = g.Row();
  g.SetTextMatrix(r, T::Descripcion, vb::Trim(CampoTarea(Tarea, "Descripcion")));
  const QString valor = totales::TextoDinero(ValorHoraT(Tarea));
  g.SetTextMatrix(r, T::Importe, vb::CStr(ModGlobal::FmtMoneda(valor, ModGlobal::kDecimalesConfigurados)));
  g.SetTextMatrix(r, T::AuxCuentaContable, CampoTarea(Tarea, "CuentaContable"));
  g.SetTextMatrix(r, T::ImporteSinIVA, totales::TextoDinero(ValorHoraT(Tarea)));
  g.SetTextMatrix(r, T::AuxEsExento, Verdadero(CampoTarea(Tarea, "Exento")) ? QStringLiteral("1") : QStringLiteral("0"));
  g.SetTextMatrix(r, T::AuxTasaIVA, totales::TextoDoble(util::TextoANumero(CampoTarea(Tarea, "TasaIVA"))));
  if (vb::Trim(g.TextMatrix(r, T::AuxObservAdic)).isEmpty()) {
    g.SetTextMatrix(r, T::AuxObservAdic, CampoTarea(Tarea, "descripcionadicional"));
  }
}

void FrmMvVentas::DatosAdic(const QString& CodigoTarea, ado::Recordset& Tarea) {
  ui::FlexGrid& g = *MSFlexGrid1;
  const int r = g.Row();
  DatosAdicTarea d;
  d.CodigoTarea = CodigoTarea;
  d.Descripcion = vb::Trim(CampoTarea(Tarea, "Descripcion"));
  d.DatosAdicionales = g.TextMatrix(r, T::AuxObservAdic);
  d.FechaEstInicio = g.TextMatrix(r, T::AuxFechaInicio);
  d.FechaEstFin = g.TextMatrix(r, T::AuxFechaFin);
  d.IdTecnico = g.TextMatrix(r, T::AuxIdTecnico);
  d.FechaInicioComprobante = TextoCampo(QStringLiteral("fecha"));
  ServiciosTareas::Actual().FrmDatosAdicTareas(d);
  g.SetTextMatrix(r, T::AuxObservAdic, d.DatosAdicionales);
  g.SetTextMatrix(r, T::AuxFechaInicio, d.FechaEstInicio);
  g.SetTextMatrix(r, T::AuxFechaFin, d.FechaEstFin);
  g.SetTextMatrix(r, T::AuxIdTecnico, d.IdTecnico);
}

void FrmMvVentas::TotalizaFilaTarea(const QString& IdTarea) {
  ui::FlexGrid& g = *MSFlexGrid1;
  Totales().TotalizaLineaTareas(g, g.Row(), LetraLineas(vb::Trim(TextoCampo(QStringLiteral("CONDICIONIVA")))), IdTarea,
                                false, ChkServiciosExentos && ChkServiciosExentos->checkState() == Qt::Checked);
}

FrmMvVentas::FinRama FrmMvVentas::RamaTarea(LlamadaValidacion& v) {
  ui::FlexGrid& g = *MSFlexGrid1;
  const int r = g.Row();
  if (v.ValorCampo.isEmpty()) {
    ModGlobal::BlanqueaFilaGrid(g, r, T::Descripcion);
    return FinRama::Normal;
  }
  ado::Recordset tarea;
  if (!ModGlobal::BuscaRegistro(QStringLiteral("V_TA_TAREAS"), vb::Trim(v.ValorCampo), QStringLiteral("IDTAREA"), &tarea) ||
      !maestros::HayFila(tarea)) {
    Comprobante.ErrorValidacion = true;
    v.MensajeValidacion = QStringLiteral("El Codigo de tarea (") + v.ValorCampo +
                          QStringLiteral(") no es correcto o no esta habilitado para Ventas ");
    return FinRama::Error;
  }
  const bool ordenTrabajo = lblTC && lblTC->text().startsWith(QLatin1String("OT"));
  if (!ordenTrabajo) {
    std::int32_t fila = 0;
    if (gCmnCpte().TareaRepetida(g, v.ValorCampo, r, fila)) {
      ui::Operador::Actual().MsgBox(QStringLiteral("Tarea/Servicio ya informado en la Linea: ") + QStringLiteral(" ") +
                                        QString::number(fila),
                                    ui::vbQuestion | ui::vbOKOnly, QStringLiteral("Aviso al Operador"));
    }
  }
  if (!Comprobante.RecalculandoLineas) {
    DatosTarea(tarea);
    if (vb::Trim(g.TextMatrix(r, T::Cantidad)).isEmpty()) {
      std::int32_t horas = 0, minutos = 0;
      const QString estimadas = CampoTarea(tarea, "HorasEstimadas");
      g.SetTextMatrix(r, T::Cantidad,
                      vb::CStr(ModGlobal::FmtHoras(vb::Variant(util::TextoANumero(estimadas)), horas, minutos, 0)));
    }
  }
  if (vb::Trim(g.TextMatrix(r, T::AuxObservAdic)).isEmpty()) {
    g.SetTextMatrix(r, T::AuxObservAdic, CampoTarea(tarea, "descripcionadicional"));
  }
  if (vb::Trim(ModGlobal::Cfg(QStringLiteral("DatosAdicionalesTareasVentas"))).compare(QLatin1String("SI"),
                                                                                      Qt::CaseInsensitive) == 0 &&
      Verdadero(CampoTarea(tarea, "pidedatosadic")) && !Comprobante.RecalculandoLineas && !SonAdicionales) {
    DatosAdic(v.ValorCampo, tarea);
  }
  TotalizaFilaTarea(v.ValorCampo);
  RefrescaTotalComprobante();
  return FinRama::Normal;
}

FrmMvVentas::FinRama FrmMvVentas::RamaHoras(LlamadaValidacion& v) {
  ui::FlexGrid& g = *MSFlexGrid1;
  if (MinutosDeHoras(v.ValorCampo) <= 0) {
    Comprobante.ErrorValidacion = true;
    v.MensajeValidacion = QStringLiteral("La cantidad de horas debe ser mayor a cero");
    return FinRama::Error;
  }
  g.SetTextMatrix(g.Row(), T::Cantidad, v.ValorCampo);
  TotalizaFilaTarea(g.TextMatrix(g.Row(), T::Codigo));
  RefrescaTotalComprobante();
  return FinRama::Normal;
}

FrmMvVentas::FinRama FrmMvVentas::RamaValorHora(LlamadaValidacion& v) {
  ui::FlexGrid& g = *MSFlexGrid1;
  const int r = g.Row();
  // The exempt flag of the row is read as a whole number: a row without task has none (type mismatch).
  const QString marca = vb::Trim(g.TextMatrix(r, T::AuxEsExento));
  if (!util::EsNumero(marca)) throw vb::VbError(13, QStringLiteral("Type mismatch"));
  const bool exento = util::TextoAEntero(marca) != 0 ||
                      (ChkServiciosExentos && ChkServiciosExentos->checkState() == Qt::Checked);
  QString letra = LetraLineas(vb::Trim(TextoCampo(QStringLiteral("CONDICIONIVA"))));
  const vb::Currency sinIva = Totales().ImporteSinIvaSegunLetra(util::TextoAImporte(v.ValorCampo), letra, exento, exento,
                                                                util::TextoANumero(g.TextMatrix(r, T::AuxTasaIVA)));
  g.SetTextMatrix(r, T::ImporteSinIVA, totales::TextoDinero(sinIva));
  TotalizaFilaTarea(g.TextMatrix(r, T::Codigo));
  RefrescaTotalComprobante();
  return FinRama::Normal;
}

void FrmMvVentas::TotalizarDetalleTareas() {
  ui::FlexGrid& g = *MSFlexGrid1;
  Comprobante.RecalculandoLineas = true;
  const int filas = g.Rows();
  EditorCelda& editor = EditorDe(TxtEdit);
  // Every row is walked; a row refused on the way (its message shown) leaves the walk refused,
  // though each row's check starts clear.
  bool rechazada = false;
  for (int r = 1; r < filas; ++r) {
    g.SetRow(r);
    g.SetCol(T::Codigo);
    editor.SetDataField(QStringLiteral("IdTarea"));
    editor.SetTag(QStringLiteral("v_ta_tareas"));
    editor.SetMaxLength(4);
    TxtEdit->setText(vb::Trim(g.TextMatrix(r, T::Codigo)));
    CampoValida(TxtEdit);
    rechazada = rechazada || Comprobante.ErrorValidacion;
    TxtEdit->clear();
  }
  Comprobante.ErrorValidacion = rechazada;
  Comprobante.RecalculandoLineas = false;
  TxtEdit->setVisible(false);
  RefrescaTotalComprobante();
}

}  // namespace voucher
