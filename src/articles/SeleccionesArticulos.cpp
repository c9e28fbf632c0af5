/*
 * Turns the rows picked in a grid into saved selections and purchase requests, and adds up the
 * grid's totals. Grid readers first copy cell texts into plain lists, so the two writers work
 * without the grid. Each writer builds the whole list of statements, passes it to
 * GActualizarDatoScript as one script and calls CommitPendiente only when that reports no failure.
 * Numbers come from reading the current maximum, which reserves nothing, so both writers loop and
 * draw again when the insert meets a duplicate key.
 */
#include "articles/SeleccionesArticulos.h"

#include <QDateTime>
#include <cmath>

#include "common/sql/EstadoComun.h"
#include "common/sql/Scripts.h"
#include "common/sql/Sentencias.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "data/SesionDatos.h"
#include "platform/ado/NativeErrors.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "session/Errores.h"
#include "session/FechaServidor.h"
#include "voucher/engine/ClaveComprobante.h"
#include "voucher/engine/ast.h"

namespace articles {

namespace {

// Attempts of a write whose number another workstation may take first.
constexpr int kIntentos = 6;

// Both save loops ask this before another attempt: a duplicate key can be cured by drawing a new
// number, while other errors end the save.
bool EsDuplicado(long nro) { return ado::native::IsDuplicateKey(nro); }

// Reads from the current row, so the caller checks Eof first. A column the result does not have
// gives an empty text instead of an error.
QString Texto(ado::Recordset& rs, const char* campo) {
  const int i = rs.Fields().IndexOf(QString::fromLatin1(campo));
  return i < 0 ? QString() : util::TextoCampo(rs.Fields(i).Value());
}

// One column of the pending row: "'" text (apostrophes removed), "@" number.
void Campo(ModGlobal::ListaCamposSQL& campos, const char* columna, QString valor, const char* marca, bool primero = false) {
  ModGlobal::AgregaCampo(campos, QString::fromLatin1(columna), valor, QString::fromLatin1(marca), primero);
}

}  // namespace

// Saving and looking up must both pass through here, or a saved name would not be found again: "
// Lista d'Oro " becomes "Lista dOro" in both.
QString NombreSeleccion(const QString& texto) { return texto.trimmed().remove(QLatin1Char('\'')); }

// Row 0 holds the headings. Only the code decides whether a row is kept: an empty or zero quantity
// is stored too, unlike in LineasSolicitud, and the texts are copied untouched.
QList<FilaSeleccion> FilasParaGuardar(const ui::FlexGrid& g) {
  QList<FilaSeleccion> r;
  for (int f = 1; f < g.Rows(); ++f) {
    if (g.TextMatrix(f, colborrador::kCodigo).isEmpty()) continue;
    r.push_back({g.TextMatrix(f, colborrador::kCodigo), g.TextMatrix(f, colborrador::kCantidad), g.TextMatrix(f, colborrador::kUnidad)});
  }
  return r;
}

// The stored name is trimmed inside the query, so padding in the column does not prevent a match.
// No match gives nullopt, which GuardaSeleccion takes as a new selection; if several headers
// match, the first one returned is used.
std::optional<Seleccion> BuscaSeleccion(data::DB_Dll& db, const QString& nombre) {
  ado::Recordset rs;
  db.AbrirRecordset(QStringLiteral("SELECT IdCpteModelo, nombre, DETALLE FROM V_CPTES_MODELO_CAB with(nolock) WHERE "
                                   "LTRIM(RTRIM(nombre)) = ") +
                        db.SQLValue(NombreSeleccion(nombre)),
                    rs);
  std::optional<Seleccion> r;
  // The state is tested before Eof because a recordset that did not open has no row position to
  // ask about.
  if (rs.State() != ado::adStateClosed && !rs.Eof()) {
    r = Seleccion{};
    r->numero = static_cast<int>(util::TextoANumero(rs.Fields(0).Value()));
    r->nombre = Texto(rs, "nombre").trimmed();
    r->detalle = Texto(rs, "DETALLE");
  }
  db.CierraRecordset(rs);
  return r;
}

QList<FilaSeleccion> FilasDeSeleccion(data::DB_Dll& db, int numero) {
  QList<FilaSeleccion> r;
  ado::Recordset rs;
  // The suite's own table has no sequence column: the rows come as the database returns them (on
  // this schema's tables, in the order saved).
  db.AbrirRecordset(QStringLiteral("select * from v_cptes_modelo_det where idcptemodelo = ") + QString::number(numero), rs);
  while (rs.State() != ado::adStateClosed && !rs.Eof()) {
    // The sign of the stored quantity is dropped, so -2 comes back as 2. Code and unit lose the
    // padding they may carry in the table.
    r.push_back({Texto(rs, "IdArticulo").trimmed(),
                 vb::CStr(vb::Variant(std::fabs(util::TextoANumero(rs.Fields(QStringLiteral("Cantidad")).Value())))),
                 Texto(rs, "IdUnidad").trimmed()});
    rs.MoveNext();
  }
  db.CierraRecordset(rs);
  return r;
}

// Only builds text and sends nothing. The deletes must come before the inserts because a replaced
// selection keeps its number, and the key on IdCpteModelo would refuse the new header while the
// old one is still there.
QStringList SentenciasSeleccion(int numero, bool existente, const QString& nombre, const QString& detalle,
                                const QList<FilaSeleccion>& filas) {
  // The list opens with an empty entry, as the one in GeneraSolicitudCompra does; the real
  // statements start at index 1.
  QStringList s{QString()};
  if (existente) {
    s << QStringLiteral("DELETE V_CPTES_MODELO_CAB WHERE IdCpteModelo = ") + QString::number(numero)
      << QStringLiteral("DELETE V_CPTES_MODELO_DET WHERE IdCpteModelo = ") + QString::number(numero);
  }
  ModGlobal::ListaCamposSQL campos;
  const QString n = QString::number(numero);
  // One field list serves the header and then every detail row, so each row has to begin with its
  // key column and primero set to true.
  Campo(campos, "IdCpteModelo", n, "@", true);
  Campo(campos, "nombre", nombre, "'");
  Campo(campos, "DETALLE", detalle.trimmed(), "'");
  Campo(campos, "TCDefault", QStringLiteral("@@@@"), "'");
  Campo(campos, "DepositoOrigen", QString(), "'");
  Campo(campos, "DepositoDestino", QString(), "'");
  Campo(campos, "IdMotivoStock", QString(), "'");
  Campo(campos, "AnclarAlMenu", QStringLiteral("0"), "'");
  QString sinCondicion;
  ModGlobal::ArmaSentenciaSQL(campos, s, QStringLiteral("V_CPTES_MODELO_CAB"), false, sinCondicion);
  for (const FilaSeleccion& f : filas) {
    // Checked here as well, since the rows may come from a caller that did not use
    // FilasParaGuardar.
    if (f.codigo.isEmpty()) continue;
    Campo(campos, "IdCpteModelo", n, "@", true);
    // The code is trimmed before being brought to the 25-character form, and the unit likewise to
    // 4, the same widths a purchase request uses.
    Campo(campos, "IdArticulo", util::CodigoSQL(f.codigo.trimmed(), 25), "'");
    Campo(campos, "Cantidad", f.cantidad.trimmed(), "@");
    Campo(campos, "IdUnidad", util::CodigoSQL(f.unidad.trimmed(), 4), "'");
    ModGlobal::ArmaSentenciaSQL(campos, s, QStringLiteral("V_CPTES_MODELO_DET"), false, sinCondicion);
  }
  return s;
}

// Looks the name up, settles the number, builds the script and sends it. A known name keeps its
// number and is replaced; an unknown one takes a fresh number and may go round the loop again.
// Every path that returns something other than Guardado leaves the stored selections unchanged.
GuardadoSeleccion GuardaSeleccion(data::DB_Dll& db, const QString& nombreCaja, const QString& detalle,
                                  const QList<FilaSeleccion>& filas) {
  if (nombreCaja.trimmed().isEmpty()) {
    ui::Operador::Actual().MsgBox(QStringLiteral("Debe asignarle un nombre para poder grabar"), ui::vbInformation,
                                  QStringLiteral("Aviso al operador"));
    return GuardadoSeleccion::SinNombre;
  }
  const QString nombre = NombreSeleccion(nombreCaja);
  for (int intento = 1;; ++intento) {
    // The lookup is inside the loop on purpose: if another workstation saved the same name between
    // two attempts, the next pass finds it and replaces it instead of adding a second header.
    const std::optional<Seleccion> previa = BuscaSeleccion(db, nombre);
    int numero = previa ? previa->numero : 0;
    if (!previa) {
      numero = static_cast<int>(util::TextoANumero(db.BuscaMaximo(QStringLiteral("V_CPTES_MODELO_CAB"), QStringLiteral("IDCPTEMODELO"),
                                                                  vb::Variant(3)))) +
               1;
      // With 41 as the highest number the new one is 42. With 32767 it would be 32768, above
      // kMaximoSeleccion, so the save stops here; gaps lower down are not searched.
      if (numero > kMaximoSeleccion) {
        // The numbers are used up: reported as the overflow it is, and nothing is written.
        ModGlobal::MensajeError(util::ErrorLib(vb::ErrOverflow, QStringLiteral("Desbordamiento"), QStringLiteral("ACTUALIZAR DATOS")),
                                ui::kBotonesError, QStringLiteral("ACTUALIZAR DATOS"));
        return GuardadoSeleccion::SinNumero;
      }
    }
    // The statements are built inside CorrerPaso so that an error raised while building goes to
    // the message handler. The flag armadas is set last and therefore stays false when the list is
    // incomplete.
    QStringList sentencias;
    bool armadas = false;
    data::CorrerPaso(
        [&] {
          sentencias = SentenciasSeleccion(numero, previa.has_value(), nombre, detalle, filas);
          armadas = true;
          return true;
        },
        ModGlobal::ManejadorMensajeError(QStringLiteral("ACTUALIZAR DATOS")));
    if (!armadas) return GuardadoSeleccion::Fallido;  // nothing was sent
    // A new selection's number taken meanwhile by another workstation is drawn again, quietly
    // while attempts remain.
    const bool reintenta = !previa && intento < kIntentos;
    bool fallido = false;
    long nro = 0;
    QString script, texto;
    ModGlobal::GActualizarDatoScript(sentencias, fallido, nro, reintenta, false, script, texto, true);
    if (!fallido) {
      ModGlobal::CommitPendiente();
      return GuardadoSeleccion::Guardado;
    }
    // Attempts 1 to 5 of a new selection may come back here; the sixth has reintenta false, so its
    // refusal is final. A replacement is not repeated, since it draws no number.
    if (reintenta && EsDuplicado(nro)) continue;
    return GuardadoSeleccion::Fallido;
  }
}

// ---------------------------------------------------------------- purchase request

void ProximoNumeroSolicitud(data::DB_Dll& db, const QString& unegocio, QString& sucursal, QString& secuencia, QString& letra) {
  // Tries the three voucher types in order and stops at the first that yields a point of sale. The
  // box is cleared before each try so that nothing left by the previous type is mistaken for an
  // answer. The book's own letter is read but not returned.
  sucursal.clear();
  QString letraLibro;
  for (const char* tipo : {"FC", "RM", "CC"}) {
    QString numero, hasta;
    bool modifica = false;
    sucursal.clear();
    ast::Obtener_Nro_Comprobante_Contable(QString::fromLatin1(tipo), sucursal, numero, letraLibro, modifica, QString(), unegocio,
                                          hasta);
    if (!sucursal.trimmed().isEmpty()) break;
  }
  if (sucursal.trimmed().isEmpty()) sucursal = QStringLiteral("0001");
  sucursal = util::CodigoSQL(sucursal.trimmed(), 4);
  // Stays 1 when the point of sale has no request yet. Otherwise a highest number of
  // "000100000041X" has the sequence 41, giving 42 and then "00000042". The zero filling matters:
  // max compares text, and only equal widths sort as numbers do.
  double siguiente = 1;
  ado::Recordset rs;
  db.AbrirRecordset(QStringLiteral("select max(NroSolicitud) as NroSolicitud from solicitudcpra where substring(nrosolicitud,1,4) = ") +
                        db.SQLValue(sucursal),
                    rs);
  if (rs.State() != ado::adStateClosed && !rs.Eof() && !rs.Fields(0).Value().IsNull())
    siguiente = vb::Val(voucher::ClaveComprobante::DeTexto(util::TextoCampo(rs.Fields(0).Value())).Numero()) + 1;
  db.CierraRecordset(rs);
  secuencia = QStringLiteral("%1").arg(static_cast<qlonglong>(siguiente), 8, 10, QLatin1Char('0'));
  letra = QStringLiteral("X");
}

// The sequence of a line is its grid row, so it can have gaps: if rows 1 and 3 qualify, the lines
// are numbered 1 and 3.
QList<LineaSolicitud> LineasSolicitud(const ui::FlexGrid& g) {
  QList<LineaSolicitud> r;
  for (int f = 1; f < g.Rows(); ++f) {
    const QString codigo = g.TextMatrix(f, colborrador::kCodigo);
    // The second test catches a code made only of blanks, which isEmpty alone would let through.
    if (codigo.isEmpty() || util::CodigoSQL(codigo, 25).trimmed().isEmpty()) continue;
    const vb::Currency cantidad = util::TextoAImporte(g.TextMatrix(f, colborrador::kCantidad));
    if (cantidad <= vb::Currency()) continue;
    r.push_back({f, codigo, g.TextMatrix(f, colborrador::kDescripcion), g.TextMatrix(f, colborrador::kUnidad), cantidad});
  }
  return r;
}

// Draws a number, writes header and lines with it, and repeats both when that number was taken.
// The dates are read once before the loop, so a repeated attempt carries the same ones.
QString GeneraSolicitudCompra(data::DB_Dll& db, const DatosSolicitud& datos, const QList<LineaSolicitud>& lineas) {
  if (lineas.isEmpty()) {
    ui::Operador::Actual().MsgBox(
        QStringLiteral("No hay articulos con cantidad para generar la Solicitud de Compra; no se grabo nada."), ui::vbInformation,
        QStringLiteral("Aviso al operador"));
    return {};
  }
  const auto fecha = [&db](const QDateTime& d) { return db.SQLValue(vb::Variant(d.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")))); };
  const QString carga = fecha(ModGlobal::FechaServidor());
  const QString comprometido = fecha(ModGlobal::FechaServidor());
  const auto t = [&db](const QString& v) { return db.SQLValue(vb::Variant(v)); };
  QString ultimoError;
  for (int intento = 1; intento <= kIntentos; ++intento) {
    QString sucursal, secuencia, letra;
    ProximoNumeroSolicitud(db, datos.unegocio, sucursal, secuencia, letra);
    const QString numero = sucursal + secuencia + letra;
    // The list is rebuilt on every attempt because the request number is written into the header
    // and into each line.
    QStringList s{QString()};
    s << QStringLiteral("INSERT INTO SOLICITUDCPRA (NROSOLICITUD, FECHACARGA, FECHACOMPROMETIDO, USUARIO, COMENTARIO, PROVEEDORSUG, "
                        "UNEGOCIO, Modo) VALUES (") +
             t(numero) + QStringLiteral(", ") + carga + QStringLiteral(", ") + comprometido + QStringLiteral(", ") + t(datos.usuario) +
             QStringLiteral(", ") + t(datos.comentario.trimmed()) + QStringLiteral(", '', ") + t(datos.unegocio) +
             QStringLiteral(", 'Desde Ventas')")
      << QString();
    // The quantity goes into the statement without quotes, so it needs the invariant decimal
    // point: written as 2,5 it would be read as two values.
    for (const LineaSolicitud& l : lineas) {
      s << QStringLiteral("INSERT INTO SOLICITUDCPRADET (NROSOLICITUD, IDARTICULO, DESCRIPCION, UNIMED, CANTIDAD, ESTADO, USUARIO, "
                          "SECUENCIA, CLIENTE, OT, PRECIO) VALUES (") +
               t(numero) + QStringLiteral(", ") + t(util::CodigoSQL(l.codigo, 25)) + QStringLiteral(", ") + t(l.descripcion) +
               QStringLiteral(", ") + t(util::CodigoSQL(l.unidad, 4)) + QStringLiteral(", ") + l.cantidad.ToInvariantText() +
               QStringLiteral(", 1, ") + t(datos.usuario) + QStringLiteral(", ") + QString::number(l.secuencia) +
               QStringLiteral(", '', '', 0)")
        << QString();
    }
    bool fallido = false;
    long nro = 0;
    QString script, texto;
    ModGlobal::GActualizarDatoScript(s, fallido, nro, true, false, script, texto, true);
    if (!fallido) {
      ModGlobal::CommitPendiente();
      ui::Operador::Actual().MsgBox(QStringLiteral("Se ha generado la Solicitud de Compra nro: ") + numero +
                                        QStringLiteral("\n-Puede realizar el seguimiento de su estado desde la opcion Solicitud de "
                                                       "Compra!"),
                                    ui::vbOKOnly);
      return numero;
    }
    // Another refusal than a number taken meanwhile was shown already and is not tried again.
    if (!EsDuplicado(nro)) return {};
    // Kept because duplicates are retried without a message; if all six attempts end this way, the
    // last text is what the operator sees after the loop.
    ultimoError = texto;
  }
  ui::Operador::Actual().MsgBox(ultimoError, ui::vbOKOnly);
  return {};
}

// ---------------------------------------------------------------- picks and totals

QList<QPair<QString, QString>> PicksDeGrilla(const ui::FlexGrid& g) {
  QList<QPair<QString, QString>> r;
  // With 5 rows f runs from 1 to 3, leaving out the headings and the last row; with 2 rows or
  // fewer the list is empty.
  for (int f = 1; f <= g.Rows() - 2; ++f) {
    if (!g.TextMatrix(f, colborrador::kCodigo).isEmpty())
      r.push_back({g.TextMatrix(f, colborrador::kCodigo), g.TextMatrix(f, colborrador::kCantidad)});
  }
  return r;
}

// Sums in Currency, a fixed-point type, so cents do not drift as they could in floating point.
// Rows without a code are added too.
vb::Currency ImporteGrilla(const ui::FlexGrid& g) {
  vb::Currency total;
  for (int f = 1; f < g.Rows(); ++f) total = total + util::TextoAImporte(g.TextMatrix(f, colborrador::kTotal));
  return total;
}

// Both results are reset first, so earlier values do not matter. Quantities 3, 0 and -1 give 2
// items and a quantity of 2: a negative row counts as an item but lowers the sum.
void TotalesGrilla(const ui::FlexGrid& g, vb::Currency& items, vb::Currency& cantidad) {
  items = vb::Currency();
  cantidad = vb::Currency();
  for (int f = 1; f < g.Rows(); ++f) {
    const vb::Currency c = util::TextoAImporte(g.TextMatrix(f, colborrador::kCantidad));
    cantidad = cantidad + c;
    if (c != vb::Currency()) items = items + vb::Currency::FromUnits(1);
  }
}

}  // namespace articles
