// The task section of a voucher's print data: the heading block and one "TA" row per task line
// (V_MV_CPTETAREAS, in ID order), each rich-text additional description in a second "TA" row
// right after its line; a single task asked for and missing from the voucher prints the task's
// daily work records (V_MV_DIARIOS) instead.
#include "printing/printdata/FilasTareas.h"

#include <cstdint>

#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "printing/printdata/DatosImpresion.h"
#include "printing/printdata/FilasSeccion.h"

namespace ModGlobal {

QString ReemplazaAcentosRTF(QString& Texto) {
  static const char* const kReemplazos[][2] = {
      {"\\e1", "a"}, {"\\e9", "e"}, {"\\ed", "i"}, {"\\f3", "o"}, {"\\fa", "u"}};
  for (const auto& r : kReemplazos) {
    Texto.replace(QLatin1String(r[0]), QLatin1String(r[1]), Qt::CaseInsensitive);
  }
  return Texto;
}

}  // namespace ModGlobal

namespace printing {

namespace {

using namespace filas;

// The printed time of a number of minutes: blanks on a work order that hides its amounts.
QString TextoHoras(const DatosImpresion& d, const QString& minutos) {
  if (vb::Igual(d.TC, "OT") && d.NoMostrarImportesEnOT) return QString(6, QLatin1Char(' '));
  std::int32_t horas = 0;
  std::int32_t resto = 0;
  // A line without a time prints as no time worked.
  const QString valor = vb::Trim(minutos).isEmpty() ? QStringLiteral("0") : minutos;
  return vb::CStr(ModGlobal::FmtHoras(vb::Variant(valor), horas, resto, 0));
}

QString Titulo(const DatosImpresion& d) {
  const QString tc = vb::Trim(d.TC);
  return vb::Igual(tc, "PR") || vb::Igual(tc, "OT") ? QStringLiteral("Detalles de Tareas a Realizar")
                                                    : QStringLiteral("Detalles de Tareas Realizadas");
}

bool EsTextoRico(const QString& texto) {
  const QString t = vb::Trim(texto);
  return t.contains(QLatin1String("{\\rtf1\\ansi"), Qt::CaseInsensitive) ||
         t.contains(QLatin1String("{\\rtf1\\fbidis"), Qt::CaseInsensitive);
}

// A task line's row; true when its statement left no error on the connection.
bool FilaTarea(const DatosImpresion& d, ado::Recordset& rs) {
  ModGlobal::ListaCamposSQL c = InicioFila(d, QStringLiteral("TA"));
  c.Agregar(QStringLiteral("COLUMNA1"), Literal(d, vb::Trim(TextoDe(rs, QStringLiteral("IDTAREA")))));
  c.Agregar(QStringLiteral("COLUMNA2"), Literal(d, vb::Trim(TextoDe(rs, QStringLiteral("Descripcion")))));
  c.Agregar(QStringLiteral("COLUMNA3"), Literal(d, QStringLiteral(" ")));
  c.Agregar(QStringLiteral("COLUMNA4"), Literal(d, TextoHoras(d, TextoDe(rs, QStringLiteral("Horas")))));
  c.Agregar(QStringLiteral("COLUMNA5"), Literal(d, Formateado(TextoDe(rs, QStringLiteral("ValorHora")))));
  c.Agregar(QStringLiteral("COLUMNA6"), Literal(d, Formateado(TextoDe(rs, QStringLiteral("Total")))));
  c.Agregar(QStringLiteral("COLUMNA7"), Literal(d, Formateado(TextoDe(rs, QStringLiteral("valorHora_S_Iva")))));
  return InsertaFila(d, c);
}

// The second row of a task line: its rich additional description, written through an
// updatable recordset (the text never goes inside a statement). Only when the line's own row,
// the workstation's last "TA" row of that task, is found.
void FilaDescripcionAdicional(const DatosImpresion& d, const QString& tarea, QString descripcion) {
  data::DB_Dll& db = *d.Db;
  if (d.Agrupa) {
    // Gathered right after the line's own row, which is then the last of the task.
    const auto texto = [&](const QString& v) { return Literal(d, v); };
    AgregaFilaPendiente(d, {{QStringLiteral("USUARIO"), texto(d.ClaveAuxiliar)},
                            {QStringLiteral("TC"), texto(d.TC)},
                            {QStringLiteral("IDCOMPROBANTE"), texto(d.IdComprobante)},
                            {QStringLiteral("IDCOMPLEMENTO"), db.SQLValue(vb::Variant(util::TextoAEntero(d.IdComplemento)), QStringLiteral("@"))},
                            {QStringLiteral("TIPO"), QStringLiteral("'TA'")},
                            {QStringLiteral("COLUMNA1"), texto(tarea)},
                            {QStringLiteral("COLUMNA2"), texto(ModGlobal::ReemplazaAcentosRTF(descripcion))},
                            {QStringLiteral("COLUMNA3"), db.SQLValue(vb::Variant(QString()))},
                            {QStringLiteral("COLUMNA4"), texto(QStringLiteral("0"))},
                            {QStringLiteral("COLUMNA5"), texto(QStringLiteral("0"))},
                            {QStringLiteral("COLUMNA6"), texto(QStringLiteral("0"))},
                            {QStringLiteral("COLUMNA7"), texto(QStringLiteral("0"))}});
    return;
  }
  ado::Recordset ultima;
  db.AbrirRecordset(QStringLiteral("SELECT MAX(ID) as id FROM AUX_MV_CPTE WHERE TC=") + Literal(d, d.TC) +
                        QStringLiteral(" AND IDCOMPROBANTE=") + Literal(d, d.IdComprobante) +
                        QStringLiteral(" AND USUARIO=") + Literal(d, d.ClaveAuxiliar) +
                        QStringLiteral(" AND TIPO='TA' AND COLUMNA1=") + Literal(d, tarea),
                    ultima);
  const vb::Variant id = HayFila(ultima) ? vb::Variant(ultima.Fields(QStringLiteral("id")).Value()) : vb::Variant();
  db.CierraRecordset(ultima);
  if (id.IsNull() || id.IsEmpty()) return;

  ado::Recordset fila;
  db.AbrirRecordset(QStringLiteral("SELECT * FROM AUX_MV_CPTE WHERE id = ") + db.SQLValue(id, QStringLiteral("@")), fila,
                    nullptr, ado::adOpenDynamic, ado::adLockOptimistic);
  if (HayFila(fila)) {
    try {
      fila.AddNew();
      fila.Fields(QStringLiteral("USUARIO")).SetValue(vb::Variant(d.ClaveAuxiliar));
      fila.Fields(QStringLiteral("TC")).SetValue(vb::Variant(d.TC));
      fila.Fields(QStringLiteral("IDCOMPROBANTE")).SetValue(vb::Variant(d.IdComprobante));
      fila.Fields(QStringLiteral("IDCOMPLEMENTO")).SetValue(vb::Variant(util::TextoAEntero(d.IdComplemento)));
      fila.Fields(QStringLiteral("TIPO")).SetValue(vb::Variant(QStringLiteral("TA")));
      fila.Fields(QStringLiteral("COLUMNA1")).SetValue(vb::Variant(tarea));
      fila.Fields(QStringLiteral("COLUMNA2")).SetValue(vb::Variant(ModGlobal::ReemplazaAcentosRTF(descripcion)));
      fila.Fields(QStringLiteral("COLUMNA3")).SetValue(vb::Variant(QString()));
      for (const char* columna : {"COLUMNA4", "COLUMNA5", "COLUMNA6", "COLUMNA7"}) {
        fila.Fields(QLatin1String(columna)).SetValue(vb::Variant(QStringLiteral("0")));
      }
      fila.Update();
    } catch (const std::exception&) {
      // The row is left out; closing the recordset drops the pending addition.
    }
  }
  db.CierraRecordset(fila);
}

// The text of a daily record: its description, and its observations after it as rich text.
QString TextoDiario(ado::Recordset& rs) {
  const QString descripcion = vb::Trim(TextoDe(rs, QStringLiteral("Descripcion")));
  const QString observaciones = TextoDe(rs, QStringLiteral("Observaciones"));
  if (util::DepuraTexto(vb::Trim(observaciones)).isEmpty()) return descripcion;
  return QStringLiteral("{\\rtf1\\ansi ") + descripcion + QStringLiteral("\r\n") + QStringLiteral(" ") + observaciones;
}

void FilaDiario(const DatosImpresion& d, ado::Recordset& rs) {
  ModGlobal::ListaCamposSQL c = InicioFila(d, QStringLiteral("TA"));
  c.Agregar(QStringLiteral("COLUMNA1"), Literal(d, vb::Trim(TextoDe(rs, QStringLiteral("IDTAREA")))));
  c.Agregar(QStringLiteral("COLUMNA2"), Literal(d, TextoDiario(rs)));
  c.Agregar(QStringLiteral("COLUMNA3"), Literal(d, QStringLiteral(" ")));
  c.Agregar(QStringLiteral("COLUMNA4"), Literal(d, TextoHoras(d, TextoDe(rs, QStringLiteral("Minutos")))));
  for (const char* columna : {"COLUMNA5", "COLUMNA6", "COLUMNA7"}) {
    c.Agregar(QLatin1String(columna), Literal(d, QStringLiteral("0")));
  }
  InsertaFila(d, c);
}

}  // namespace

void AgregaFilasTareas(DatosImpresion& d) {
  if (!d.Db) return;
  data::DB_Dll& db = *d.Db;
  const QString titulo = Titulo(d);
  const QString tarea = d.IdTarea.isEmpty() ? QString() : QStringLiteral(" and idtarea = ") + Literal(d, d.IdTarea);

  ado::Recordset lineas;
  db.AbrirRecordset(QStringLiteral("SELECT * FROM V_MV_CPTETAREAS  ") + d.CondicionComprobante + tarea +
                        QStringLiteral(" ORDER BY ID "),
                    lineas);
  if (HayFila(lineas)) {
    AgregaTituloSeccion(d, titulo);
    while (HayFila(lineas)) {
      try {
        const bool escrita = FilaTarea(d, lineas);
        const QString adicional = TextoDe(lineas, QStringLiteral("descripcionadicional"));
        if (escrita && EsTextoRico(adicional)) {
          FilaDescripcionAdicional(d, vb::Trim(TextoDe(lineas, QStringLiteral("IDTAREA"))), adicional);
        }
      } catch (const std::exception&) {
        // A line that cannot be read or written is passed over; the next one still prints.
      }
      lineas.MoveNext();
    }
    db.CierraRecordset(lineas);
    return;
  }
  db.CierraRecordset(lineas);
  if (d.IdTarea.isEmpty()) return;

  // The task asked for has no line on the voucher: its daily records, under the heading even
  // when there are none.
  ado::Recordset diarios;
  db.AbrirRecordset(QStringLiteral("SELECT * FROM V_MV_DIARIOS ") + d.CondicionComprobante + tarea +
                        QStringLiteral(" ORDER BY ID "),
                    diarios);
  AgregaTituloSeccion(d, titulo);
  while (HayFila(diarios)) {
    try {
      FilaDiario(d, diarios);
    } catch (const std::exception&) {
      // A record that cannot be read or written is passed over.
    }
    diarios.MoveNext();
  }
  db.CierraRecordset(diarios);
}

}  // namespace printing
