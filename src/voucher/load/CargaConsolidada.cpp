// Several pending sources in one voucher. SeleccionaPendientes lets the operator tick pending
// budgets, work orders or delivery notes of the customer; CargaPendientesElegidos has the window
// lay the grids out afresh, copies every chosen source into them (AsignarDatosPresupuesto) and
// lists the sources in rows of the other-concepts grid that the save reads to apply and finalise
// them: column 0 the keys joined by "," (at most 40 a row), columns 1 and 2 "0", column 4 the
// source type + "S". The same text is the window's source label and the first source's key goes
// to the applied-voucher fields; the header of that source is the window's to fill.
// AsignarDatosPresupuesto appends one source: its task lines, its article lines
// (CargaConsolidadaArticulos.cpp) and its other-concept lines; in the shipment start modes only
// the maintenance summary or only the articles.
#include <cstdint>

#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "lookup/Lib_ClsCons3.h"
#include "platform/ui/MsgBox.h"
#include "platform/util/Biblioteca.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ClaveComprobante.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/OrigenesLinea.h"
#include "voucher/load/CargaConsolidada.h"
#include "voucher/load/MotorCarga.h"

namespace voucher {

namespace {

// The cell events stand still while the scope lasts (a loader writes the lines).
class LineasEnCarga {
 public:
  explicit LineasEnCarga(bool& cargando) : cargando_(cargando), antes_(cargando) { cargando_ = true; }
  ~LineasEnCarga() { cargando_ = antes_; }
  LineasEnCarga(const LineasEnCarga&) = delete;
  LineasEnCarga& operator=(const LineasEnCarga&) = delete;

 private:
  bool& cargando_;
  const bool antes_;
};

using vb::Igual;

data::DB_Dll& Db() { return ModGlobal::Estado().DbDllPrincipal(); }
QString Lit(const QString& texto) { return Db().SQLValue(vb::Variant(texto)); }

void Abre(const QString& sql, ado::Recordset& rs) {
  Db().AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
}
bool HayFila(const ado::Recordset& rs) { return rs.State() != ado::adStateClosed && !rs.Bof() && !rs.Eof(); }
QString T(ado::Recordset& rs, const char* campo) { return vb::Trim(util::TextoCampo(rs.Fields(QString::fromLatin1(campo)))); }
QString Importe(ado::Recordset& rs, const char* campo) {
  return util::TextoCampo(ModGlobal::FmtMoneda(util::TextoCampo(rs.Fields(QString::fromLatin1(campo)))));
}

// The latest status code of a voucher task (v_mv_status, newest movement first): by type, voucher,
// task and sequence, else by type, voucher and task, else by type and voucher; "" when none. A
// failed read is skipped: the status is a caption of the maintenance summary only.
QString ObtieneEstadoTarea(const QString& TC, const QString& IdComprobante, const QString& IdTarea, int Secuencia) {
  const QString base = QStringLiteral("SELECT idestado FROM v_mv_status WITH(NOLOCK) WHERE TC = ") + Lit(TC) +
                       QStringLiteral(" AND IDCOMPROBANTE = ") + Lit(IdComprobante);
  const QString tarea = QStringLiteral(" AND IDTAREA = ") + Lit(IdTarea);
  const QString intentos[] = {base + tarea + QStringLiteral(" AND SECUENCIA = ") + Db().SQLValue(vb::Variant(Secuencia), QStringLiteral("@")),
                              base + tarea, base};
  QString estado;
  data::SinMensajesDb callado(Db());
  for (const QString& sql : intentos) {
    data::IgnoraErrores([&] {
      ado::Recordset rs;
      Abre(sql + QStringLiteral(" ORDER BY NROMOV DESC"), rs);
      if (HayFila(rs)) estado = T(rs, "idestado");
      Db().CierraRecordset(rs);
    });
    if (!estado.isEmpty()) break;
  }
  return estado;
}

// Appends the rows of `rs` to `g` in the loaders' way: the first into the last row, a row added
// before each further one, one empty row after the last; nothing when `rs` has no row.
void AnexaFilas(ui::FlexGrid& g, ado::Recordset& rs, const std::function<void(const std::function<void()>&)>& paso,
                const std::function<void(int)>& escribe) {
  if (!HayFila(rs)) return;
  bool primera = true;
  while (!rs.Eof()) {
    if (!primera) g.SetRows(g.Rows() + 1);
    primera = false;
    escribe(g.Rows() - 1);
    paso([&] { rs.MoveNext(); });
  }
  g.SetRows(g.Rows() + 1);
}

}  // namespace

bool MotorCarga::SeleccionaPendientes(const QString& Filtro, const QString& TcOrigen) {
  // 1. A customer first.
  if (vb::Trim(preguntas_.TextoCampo(QStringLiteral("CUENTA"))).isEmpty()) {
    preguntas_.Pregunta(QStringLiteral("Debe informar un Cliente para la consulta de ") + TcOrigen + QStringLiteral(" Selectiva!!!"),
                        ui::vbInformation, QStringLiteral("Aviso al Usuario"));
    return false;
  }
  // 2. The pending sources, ticked in the lookup.
  const bool esOT = Igual(TcOrigen, "OT");
  const QString condicion = Filtro.trimmed().isEmpty() ? QString() : QStringLiteral(" and ") + Filtro;
  const QString sql =
      esOT ? QStringLiteral("SELECT FECHA, IDCOMPROBANTE, NOMBRE, Importe FROM V_OT_Pendientes WHERE TC = ") + Lit(TcOrigen) +
                 condicion + QStringLiteral(" GROUP BY FECHA, IDCOMPROBANTE, NOMBRE, Importe ORDER BY FECHA, IDCOMPROBANTE")
           : QStringLiteral("SELECT FECHA, IDCOMPROBANTE, NOMBRE, Importe FROM V_MV_CPTE WHERE TC = ") + Lit(TcOrigen) +
                 QStringLiteral(" AND FINALIZADA = 0") + condicion + QStringLiteral(" ORDER BY FECHA, IDCOMPROBANTE");
  lookup::Lib_ClsCons3& cons = lookup::Lib_ClsCons3::Actual();
  cons.Checks = true;
  cons.CampoDevuelto = QStringLiteral("IdComprobante");
  QString campoBusqueda, where;
  cons.ConsultaSearch(sql, nullptr, QString(), campoBusqueda, where);
  CargaPendientesElegidos(cons.Valores ? *cons.Valores : QStringList(), TcOrigen);
  return true;
}

void MotorCarga::CargaPendientesElegidos(const QStringList& valores, const QString& TcOrigen) {
  const bool esOT = Igual(TcOrigen, "OT");
  EstadoComprobante& comprobante = cpte_.Comprobante;
  QString clave;
  if (!valores.isEmpty()) {
    // 4. The grids afresh: what was entered goes.
    comprobante.EdicionLineasBloqueada = true;
    comprobante.CargadoDesdeOrigen = true;
    preguntas_.IniciaGrillas();
    // 5. Every source, appended: the cell events stand still while a loader writes the lines.
    {
      data::LecturasRecordadas lecturas(Db());
      const LineasEnCarga carga(comprobante.CargandoLineas);
      for (const QString& valor : valores) {
        bool resta = true;
        AsignarDatosPresupuesto(TcOrigen, valor, QStringLiteral("0"), resta, cpte_.Inicio.EsDevolucionComodato ? -98 : 0);
      }
    }
    // 6. The sources' type for the save, and the first source as the applied voucher.
    const QString marca = TcOrigen + QStringLiteral("S");
    preguntas_.PoneTipoOrigen(marca);
    const ClaveComprobante primero = ClaveComprobante::DeTexto(valores.first());
    preguntas_.PoneCampo(QStringLiteral("AP_SUCURSAL"), primero.Sucursal());
    preguntas_.PoneCampo(QStringLiteral("AP_NUMERO"), primero.Numero());
    preguntas_.PoneCampo(QStringLiteral("AP_LETRA"), primero.Letra());
    clave = preguntas_.TextoCampo(QStringLiteral("AP_SUCURSAL")) + preguntas_.TextoCampo(QStringLiteral("AP_NUMERO")) +
            preguntas_.TextoCampo(QStringLiteral("AP_LETRA"));
    // With the sources known, whether the voucher takes the goods out itself, and so whether the
    // delivery box is offered (delivery notes that took them out leave it hidden), as the load
    // of one source decides it.
    preguntas_.OfreceReparto();
    // 7. The list of the sources, 40 keys a row at most.
    origenlinea::AnotaOrigenesJuntos(cpte_.OtrosConceptos, valores, marca);
    // 8. Work orders and delivery notes may stay editable.
    if (Igual(vb::Trim(ModGlobal::Cfg(QStringLiteral("ModificaFaturaDeOT"))), "SI") && (esOT || Igual(TcOrigen, "RM"))) {
      comprobante.EdicionLineasBloqueada = false;
      comprobante.CargadoDesdeOrigen = false;
    }
  }
  // 9. The header of the first source (none when nothing was chosen).
  ado::Recordset rs;
  Abre(QStringLiteral("SELECT * FROM V_MV_CPTE WITH(NOLOCK) WHERE TC = ") + Lit(TcOrigen) + QStringLiteral(" AND IDCOMPROBANTE = ") +
           Lit(clave),
       rs);
  const bool cargado = HayFila(rs);
  if (cargado) preguntas_.CopiaEncabezado(rs);
  Db().CierraRecordset(rs);
  // Rows merged or reduced by what other vouchers applied carry the source line's amounts: every
  // loaded row shows those of the quantity and price it now has, under the header's VAT condition.
  if (cargado) {
    const LineasEnCarga carga(comprobante.CargandoLineas);
    const ui::FlexGrid& articulos = cpte_.Articulos;
    for (int f = 1; f < articulos.Rows(); ++f) {
      if (!vb::Trim(articulos.TextMatrix(f, ColArticulos::Codigo)).isEmpty()) preguntas_.TotalizaLinea(f);
    }
  }
  // The voucher's total (and the status bar's) for the lines the sources brought, as the load of
  // one source shows it.
  if (cargado) preguntas_.TotalizaComprobante();
}

void MotorCarga::AsignarDatosPresupuesto(const QString& TcOrigen, const QString& IdComprobanteOrigen,
                                         const QString& IdComplementoOrigen, bool& RestaAplicados, std::int16_t IdRepartoOrigen) {
  data::DB_Dll& db = Db();
  const auto paso = [&](const std::function<void()>& cuerpo) {
    const bool sigue = data::CorrerPaso(
        [&] {
          cuerpo();
          return true;
        },
        [&](const data::ErrorCapturado& e, int) {
          return data::TrasDeRespuesta(db.TratamientoErrores(e.Lib(), data::kBotonesError, QStringLiteral("AsignarDatosPresupuesto")));
        });
    if (!sigue) throw CopiaAbandonada{};
  };
  ado::Recordset cabecera, tareas, insumos, observaciones;
  CopiaOrigen c{cpte_, preguntas_, TcOrigen, IdComprobanteOrigen, RestaAplicados, false, true, false, cabecera, insumos, paso};
  try {
    // 1. The flags of the copy.
    paso([&] {
      c.CantidadesNegativas =
          IdRepartoOrigen == -98 ||
          (Igual(TcOrigen, "RM") && (Igual(preguntas_.TipoComprobante(), "NC") || Igual(preguntas_.TipoComprobante(), "NCFP")));
    });
    paso([&] { c.EntregaParcialRemito = ModGlobal::ValorBooleano(ModGlobal::Cfg(QStringLiteral("EntregaParcialRemito")).toUpper(), true); });
    const QString criterio = QStringLiteral(" WHERE TC = ") + Lit(util::ConversorValores::FormatoCodigo(vb::Trim(TcOrigen), 4)) +
                             QStringLiteral(" AND IDCOMPROBANTE = ") + Lit(vb::Trim(IdComprobanteOrigen)) +
                             QStringLiteral(" AND IDCOMPLEMENTO = ") +
                             db.SQLValue(vb::Variant(vb::Val(IdComplementoOrigen)), QStringLiteral("@"));
    paso([&] {
      c.EsSistemaCompras =
          Igual(util::TextoCampo(db.DatosTabla(QStringLiteral("V_TA_CPTE"), TcOrigen, QStringLiteral("SISTEMA"))), "COMPRAS");
    });
    // 2. The four source sets.
    paso([&] { Abre(QStringLiteral("SELECT * FROM V_MV_CPTE") + criterio + QStringLiteral(" ORDER BY ID"), cabecera); });
    paso([&] { Abre(QStringLiteral("SELECT * FROM V_MV_CPTETAREAS") + criterio + QStringLiteral(" ORDER BY ID"), tareas); });
    paso([&] { Abre(QStringLiteral("SELECT * FROM V_MV_CPTEINSUMOS") + criterio + QStringLiteral(" ORDER BY ID"), insumos); });
    paso([&] {
      Abre(QStringLiteral("SELECT * FROM V_MV_CPTE_Observ") + criterio + QStringLiteral(" AND TIPO_OBS = 'OC' ORDER BY ID"),
           observaciones);
    });
    // 3. The sections of the start mode.
    if (cpte_.Inicio.EsEnvioMantenimiento) {
      // 4. The maintenance summary only.
      ui::FlexGrid& g = cpte_.OtrosConceptos;
      paso([&] {
        const QString id = util::TextoCampo(cabecera.Fields(QStringLiteral("idcomprobante")).Value());
        const QString estado = ObtieneEstadoTarea(QStringLiteral("OT"), id, QString(), 0);
        const QString descripcion = util::TextoCampo(db.DatosTabla(QStringLiteral("v_ta_status"), estado, QStringLiteral("descripcion"),
                                                                   QStringLiteral("codigoestado")));
        g.SetRows(g.Rows() + 1);
        g.SetTextMatrix(g.Rows() - 1, ColConceptos::Detalle,
                        QStringLiteral("OT: ") + id + QStringLiteral(" ") +
                            vb::CStr(cabecera.Fields(QStringLiteral("fecha")).Value()) + QStringLiteral(" Status:") + descripcion);
      });
      paso([&] {
        const QString codigo = T(cabecera, "CodigoMant");
        g.SetRows(g.Rows() + 1);
        g.SetTextMatrix(g.Rows() - 1, ColConceptos::Detalle,
                        codigo + QStringLiteral(" ") +
                            util::TextoCampo(db.DatosTabla(QStringLiteral("v_ma_mantenimientos"), codigo, QStringLiteral("Descripcion"))));
      });
    } else if (cpte_.Inicio.EsEnvioRepuesto) {
      CopiaArticulosOrigen(c);
    } else {
      // 5. The task lines.
      AnexaFilas(cpte_.Tareas, tareas, paso, [&](int f) {
        ui::FlexGrid& g = cpte_.Tareas;
        paso([&] {
          g.SetTextMatrix(f, ColTareas::Codigo, T(tareas, "IDTAREA"));
          g.SetTextMatrix(f, ColTareas::CodigoOriginal, T(tareas, "IDTAREA"));
          g.SetTextMatrix(f, ColTareas::Descripcion, T(tareas, "Descripcion"));
        });
        paso([&] {
          std::int32_t horas = 0, minutos = 0;
          g.SetTextMatrix(f, ColTareas::Cantidad,
                          util::TextoCampo(ModGlobal::FmtHoras(vb::Variant(T(tareas, "Horas")), horas, minutos, 0)));
        });
        paso([&] {
          g.SetTextMatrix(f, ColTareas::Importe, Importe(tareas, "ValorHora"));
          g.SetTextMatrix(f, ColTareas::ImporteSinIVA, Importe(tareas, "valorHora_S_Iva"));
          g.SetTextMatrix(f, ColTareas::Total, Importe(tareas, "Total"));
          g.SetTextMatrix(f, ColTareas::AuxObservAdic, T(tareas, "descripcionadicional"));
          g.SetTextMatrix(f, ColTareas::AuxFechaInicio, T(tareas, "FechaEstInicio"));
          g.SetTextMatrix(f, ColTareas::AuxFechaFin, T(tareas, "FechaEstFin"));
          g.SetTextMatrix(f, ColTareas::AuxIdTecnico, T(tareas, "IdTecnico"));
          g.SetTextMatrix(f, ColTareas::AuxFechaREALInicio, T(tareas, "FechaREALInicio"));
          g.SetTextMatrix(f, ColTareas::AuxFechaREALFin, T(tareas, "FechaREALFin"));
          g.SetTextMatrix(f, ColTareas::Prioridad, vb::CStr(vb::Variant(vb::Val(T(tareas, "Prioridad")))));
          g.SetTextMatrix(f, ColTareas::Usuario, vb::CStr(vb::Variant(vb::Val(T(tareas, "Usuario")))));
        });
      });
      // The article lines.
      CopiaArticulosOrigen(c);
      // 6. The other-concept lines.
      AnexaFilas(cpte_.OtrosConceptos, observaciones, paso, [&](int f) {
        paso([&] {
          cpte_.OtrosConceptos.SetTextMatrix(f, ColConceptos::Detalle, T(observaciones, "Observacion"));
          cpte_.OtrosConceptos.SetTextMatrix(f, ColConceptos::Importe, Importe(observaciones, "Importe"));
          cpte_.OtrosConceptos.SetTextMatrix(f, ColConceptos::ImporteSinIVA, Importe(observaciones, "Importe_S_IVA"));
        });
      });
    }
  } catch (const CopiaAbandonada&) {
    // The operator left the copy through the error box: what was copied stays in the grids.
  }
  // 7. The source sets go.
  db.CierraRecordset(tareas);
  db.CierraRecordset(insumos);
  db.CierraRecordset(observaciones);
  db.CierraRecordset(cabecera);
}

}  // namespace voucher
