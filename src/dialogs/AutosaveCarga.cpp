#include "dialogs/AutosaveCarga.h"

#include <QDateTime>
#include <QFileInfo>
#include <optional>

#include "lookup/maestros/Lecturas.h"
#include "platform/ui/FlexGrid.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ClaveComprobante.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/OrigenesLinea.h"
#include "voucher/form/DatosComprobante.h"
#include "voucher/form/TipoComprobante.h"
#include "voucher/form/VentanaComprobante.h"
#include "voucher/load/MotorCarga.h"
#include "voucher/save/RetiroAlmacenado.h"
#include "voucher/save/VersionAlmacenada.h"

namespace dialogs {

namespace {

// The header text of `dataField` among the texts of the copy (in the window's file order).
QString TextoDe(const QStringList& textos, const char* dataField) {
  for (int i = 0; i < voucher::kCamposCabecera; ++i)
    if (qstrcmp(voucher::kDataFieldsCabecera[static_cast<size_t>(i)], dataField) == 0) return textos.value(i);
  return QString();
}

// What a copy of before the source-type label was kept holds of its sources, worked out as the
// load left it: the label, the list of the sources loaded together and the carrier one source
// names. Refused (why, for the operator) when the sources cannot be worked out, or when they
// brought what such a copy did not keep (their other-concept lines).
struct OrigenRehecho {
  voucher::origenlinea::OrigenDeFilas filas;
  QString lugarEntrega;  // the carrier a single source names; empty: the account's stays
  QString rechazo;
};

const QString kSinOrigen =
    QStringLiteral("su copia es de una version anterior del programa, que no guardaba de que comprobante se cargo, y sus "
                   "articulos no alcanzan para saberlo; grabado asi no aplicaria ni descargaria lo mismo que el comprobante "
                   "cargado.");

// The start mode in which the window corrects stored vouchers, as the start parameter names it
// (a delivery note loaded for editing puts the window in the note-correction mode); empty: none.
QString ModoCorreccion(const voucher::EstadoInicio& inicio) {
  if (inicio.EsModificacionFacturas) return QStringLiteral("ModificacionFacturas");
  if (inicio.EsModificacionRemitos) return QStringLiteral("ModificacionRemitos");
  return QString();
}

// The correction mode `modo` as the operator is told it.
QString NombreModoCorreccion(const QString& modo) {
  if (modo.compare(QLatin1String("ModificacionFacturas"), Qt::CaseInsensitive) == 0)
    return QStringLiteral("el modo de correccion de facturas (ModificacionFacturas)");
  if (modo.compare(QLatin1String("ModificacionRemitos"), Qt::CaseInsensitive) == 0)
    return QStringLiteral("el modo de correccion de remitos (ModificacionRemitos)");
  return QStringLiteral("el modo ") + modo;
}

// The stored voucher a copy corrects, as the operator is told it: "FC 0001-00000004A".
QString NombreCorregido(const ModAutoSaveCarga::Anexo& copia) {
  const voucher::ClaveComprobante clave = voucher::ClaveComprobante::DeTexto(copia.ClaveCorreccion);
  return copia.TipoCorreccion + QLatin1Char(' ') + clave.Sucursal() + QLatin1Char('-') + clave.Numero() + clave.Letra();
}

OrigenRehecho RehaceOrigen(const QStringList& textos, const ui::FlexGrid& articulos) {
  OrigenRehecho o;
  const QString aplicada = vb::Trim(TextoDe(textos, "AP_SUCURSAL")) + vb::Trim(TextoDe(textos, "AP_NUMERO")) +
                           vb::Trim(TextoDe(textos, "AP_LETRA"));
  o.filas = voucher::origenlinea::OrigenDeLasFilas(articulos, aplicada);
  if (!o.filas.reconocido) {
    o.rechazo = kSinOrigen;
    return o;
  }
  if (o.filas.claves.isEmpty()) return o;  // a voucher typed, loaded from nothing
  try {
    data::DB_Dll& db = maestros::Principal();
    QStringList literales;
    for (const QString& clave : o.filas.claves) literales << maestros::Texto(db, clave);
    const QString tc = maestros::Texto(db, o.filas.tc);
    const QString entre = QStringLiteral(" IN (") + literales.join(QStringLiteral(", ")) + QLatin1Char(')');
    // The sources as the tick list of a consolidated load offers them (by date, then key), the
    // applied one first, as the load takes them.
    ado::Recordset rs;
    maestros::Abrir(db,
                    QStringLiteral("SELECT * FROM V_MV_CPTE WITH(NOLOCK) WHERE TC = ") + tc + QStringLiteral(" AND IDCOMPROBANTE") +
                        entre + QStringLiteral(" ORDER BY FECHA, IDCOMPROBANTE"),
                    rs);
    QStringList ordenadas;
    for (; maestros::HayFila(rs); rs.MoveNext()) {
      const QString clave = vb::Trim(maestros::Campo(rs, QStringLiteral("IDCOMPROBANTE")));
      if (ordenadas.contains(clave)) continue;
      if (clave == aplicada && o.filas.claves.size() == 1) o.lugarEntrega = voucher::MotorCarga::LugarEntregaDeOrigen(rs);
      ordenadas << clave;
    }
    db.CierraRecordset(rs);
    if (ordenadas.size() != o.filas.claves.size()) {
      o.rechazo = kSinOrigen;  // a source is gone
      return o;
    }
    ordenadas.removeOne(aplicada);
    ordenadas.prepend(aplicada);
    o.filas.claves = ordenadas;
    // Other-concept lines of the sources came with them; a copy of before kept none.
    ado::Recordset conceptos;
    maestros::Abrir(db,
                    QStringLiteral("SELECT COUNT(*) AS N FROM V_MV_CPTE_OBSERV WITH(NOLOCK) WHERE TC = ") + tc +
                        QStringLiteral(" AND IDCOMPROBANTE") + entre + QStringLiteral(" AND TIPO_OBS = 'OC'"),
                    conceptos);
    const double lineas = maestros::HayFila(conceptos) ? util::TextoANumero(maestros::Campo(conceptos, QStringLiteral("N"))) : 0;
    db.CierraRecordset(conceptos);
    if (lineas > 0) {
      o.rechazo = QStringLiteral(
          "su copia es de una version anterior del programa, que no guardaba los otros conceptos que trajeron sus "
          "comprobantes de origen; grabado asi no los facturaria.");
    }
  } catch (const std::exception&) {
    // A source that cannot be read is one the copy cannot be saved from: it is refused as one
    // whose source is not known, and kept aside for the operator to load again.
    o.rechazo = kSinOrigen;
  }
  return o;
}

// Whether the article rows of a copy show that they came back from the stored voucher `clave`
// reloaded to be corrected: the reload marks each row it brings with the key of the voucher it
// read (a row typed or loaded from another voucher carries none, or that voucher's).
bool FilasDelAlmacenado(const ui::FlexGrid& articulos, const QString& clave) {
  for (int fila = 1; fila < articulos.Rows(); ++fila)
    if (vb::Trim(articulos.TextMatrix(fila, ColArticulos::IdCpteCargado)) == clave) return true;
  return false;
}

// A copy that does not keep the version of the stored voucher it corrects (written before the
// copies kept it) shows what it reloaded only by its time: the stored voucher saved again after
// the copy's last write (`momentoCopia`) is not the version the copy holds, and recovered over it
// the copy would replace that later save. Empty when it was not saved since (or cannot be told);
// otherwise the refusal, for the operator.
QString GrabadoDespues(const QString& tipo, const QString& clave, const QDateTime& momentoCopia, const QString& nombre) {
  if (!momentoCopia.isValid()) return QString();
  QDateTime grabado;
  try {
    data::DB_Dll& db = maestros::Principal();
    ado::Recordset rs;
    maestros::Abrir(db,
                    QStringLiteral("SELECT FechaHora_Grabacion FROM V_MV_CPTE WITH(NOLOCK) WHERE TC = ") +
                        maestros::Texto(db, util::CodigoSQL(vb::Trim(tipo), 4)) + QStringLiteral(" AND IDCOMPROBANTE = ") +
                        maestros::Texto(db, clave) + QStringLiteral(" AND IDCOMPLEMENTO = 0"),
                    rs);
    if (maestros::HayFila(rs)) {
      const vb::Variant v = rs.Fields(QStringLiteral("FechaHora_Grabacion")).Value();
      if (!v.IsNull() && !v.IsEmpty()) grabado = vb::FromDateValue(vb::CDate(v));
    }
    db.CierraRecordset(rs);
  } catch (const std::exception&) {
    // Not knowing when the voucher was last saved, the copy is refused rather than stored over it.
    return QStringLiteral("su copia es de una version anterior del programa, que no guardaba que version del comprobante ") +
           nombre + QStringLiteral(" corregia, y no se pudo leer cuando se grabo ese comprobante por ultima vez.");
  }
  // Both to the second, as the stored time is kept.
  const QDateTime copia = momentoCopia.addMSecs(-momentoCopia.time().msec());
  if (!grabado.isValid() || grabado <= copia) return QString();
  const QString formato = QStringLiteral("dd/MM/yyyy HH:mm:ss");
  return QStringLiteral("su copia es de una version anterior del programa, que no guardaba que version del comprobante ") +
         nombre + QStringLiteral(" corregia, y ese comprobante se grabo de nuevo el ") + grabado.toString(formato) +
         QStringLiteral(", despues de la copia (") + copia.toString(formato) +
         QStringLiteral("); recuperada, reemplazaria lo grabado entonces. Para corregirlo, carguelo como esta ahora.");
}

// The stored voucher a copy of before the correction line names by its type and key, when it is
// one the correction modes correct and the copy's article rows show they came back from it (a new
// voucher typed under a number that another sale took since shows no such rows: it is a voucher
// of its own). Then `leido` takes the correction (the mode, the voucher, the source its stored
// header names and the version stored now) and the live copy `archivo` says so from then on (a
// chosen archive, empty, stays as it is). A stored voucher of another account is not that
// voucher's correction either, nor one saved again after the copy was last written
// (`momentoCopia`): refused (the answer, for the operator). Empty: the copy is a voucher of its
// own, or that correction.
QString CorreccionAnterior(const voucher::VentanaComprobante& ventana, const QStringList& textos,
                           const ui::FlexGrid& articulos, const QString& archivo, const QDateTime& momentoCopia,
                           ModAutoSaveCarga::Anexo& leido) {
  const QString tipoTexto = textos.last().trimmed().isEmpty() ? ventana.TextoTipoComprobante() : textos.last();
  const QString base = vb::Trim(voucher::PliegaTipo(tipoTexto).base).toUpper();
  QString modo;
  if (base == QLatin1String("RM")) modo = QStringLiteral("ModificacionRemitos");
  for (const char* t : {"FC", "NC", "ND", "TK", "TKFC"})
    if (base == QLatin1String(t)) modo = QStringLiteral("ModificacionFacturas");
  const QString sucursal = vb::Trim(TextoDe(textos, "SUCURSAL")), numero = vb::Trim(TextoDe(textos, "NUMERO")),
                letra = vb::Trim(TextoDe(textos, "LETRA"));
  if (modo.isEmpty() || util::TextoANumero(sucursal) <= 0 || util::TextoANumero(numero) <= 0 || letra.isEmpty())
    return QString();
  const QString clave = voucher::ClaveComprobante(voucher::ClaveComprobante::ConCeros(sucursal, 4),
                                                  voucher::ClaveComprobante::ConCeros(numero, 8), letra)
                            .Texto();
  if (!FilasDelAlmacenado(articulos, clave)) return QString();
  QString cuenta, origen;
  bool hay = false;
  try {
    data::DB_Dll& db = maestros::Principal();
    ado::Recordset rs;
    maestros::Abrir(db,
                    QStringLiteral("SELECT CUENTA, TcOrigen, ComprobanteOrigen FROM V_MV_CPTE WITH(NOLOCK) WHERE TC = ") +
                        maestros::Texto(db, base) + QStringLiteral(" AND IDCOMPROBANTE = ") + maestros::Texto(db, clave) +
                        QStringLiteral(" AND IDCOMPLEMENTO = 0"),
                    rs);
    hay = maestros::HayFila(rs);
    if (hay) {
      cuenta = vb::Trim(maestros::Campo(rs, QStringLiteral("CUENTA")));
      const QString comprobanteOrigen = vb::Trim(maestros::Campo(rs, QStringLiteral("ComprobanteOrigen")));
      if (!comprobanteOrigen.isEmpty())
        origen = vb::Trim(maestros::Campo(rs, QStringLiteral("TcOrigen"))).toUpper() + QLatin1Char('|') + comprobanteOrigen;
    }
    db.CierraRecordset(rs);
  } catch (const std::exception&) {
    // Whether its number is stored cannot be read: it is not recovered as a voucher of its own.
    return QStringLiteral("su copia es de una version anterior del programa, que no decia si corregia un comprobante "
                          "grabado, y no se pudo leer si su numero ") +
           base + QLatin1Char(' ') + sucursal + QLatin1Char('-') + numero + letra + QStringLiteral(" ya esta grabado.");
  }
  if (!hay) return QString();
  const QString nombre = base + QLatin1Char(' ') + voucher::ClaveComprobante::DeTexto(clave).Sucursal() +
                         QLatin1Char('-') + voucher::ClaveComprobante::DeTexto(clave).Numero() + letra;
  if (cuenta.compare(vb::Trim(TextoDe(textos, "CUENTA")), Qt::CaseInsensitive) != 0) {
    return QStringLiteral("su copia es de una version anterior del programa, que no decia si corregia un comprobante "
                          "grabado, y su numero es el del comprobante ") +
           nombre + QStringLiteral(", ya grabado para otra cuenta; grabada como comprobante nuevo podria repetir una venta.");
  }
  const QString despues = GrabadoDespues(base, clave, momentoCopia, nombre);
  if (!despues.isEmpty()) return despues;
  leido.ModoCorreccion = modo;
  leido.TipoCorreccion = base;
  leido.ClaveCorreccion = clave;
  leido.OrigenCorreccion = origen;
  leido.VersionCorreccion = voucher::version::Lee(base, clave);
  leido.HayCorreccion = true;
  if (!archivo.isEmpty()) ModAutoSaveCarga::AnotaCorreccion(archivo, leido);
  return QString();
}

}  // namespace

QString AutosaveCarga::CarpetaTemporal() { return ModAutoSaveCarga::CarpetaTemporal(); }

bool AutosaveCarga::HayAutosave() { return ModAutoSaveCarga::HayAutosave(); }

// The header's texts, then the voucher type as the type list shows it: a copy brought back is
// the type it was typed as, whatever type the window starts on. (A copy written before the type
// was kept has no such field: it comes back as the window's type.)
QStringList AutosaveCarga::Cabecera(const voucher::VentanaComprobante& ventana) {
  QStringList textos;
  for (const char* campo : voucher::kDataFieldsCabecera) textos << ventana.TextoCampo(QString::fromLatin1(campo));
  textos << ventana.TextoTipoComprobante();
  return textos;
}

// Beside the header and the article grid, what the save of a voucher made from other vouchers
// reads of the load: the source-type label (the applied voucher's type, from which the save
// decides whether the voucher moves stock and what it applies to), the delivery place (a source
// names its carrier) and the other-concepts grid (the row that lists the sources loaded
// together, and the concepts they brought); and the currency the voucher is in, with the
// currency and rate of the source it keeps them from, which its amounts stand in.
ModAutoSaveCarga::Anexo AutosaveCarga::AnexoDe(voucher::VentanaComprobante& ventana) {
  ModAutoSaveCarga::Anexo anexo;
  anexo.EtiquetaOrigen = ventana.EtiquetaOrigen();
  anexo.LugarEntrega = ventana.Cabecera.LugarEntrega;
  anexo.OtrosConceptos = ventana.MSFlexGrid3;
  anexo.Moneda = ventana.MonedaLista();
  anexo.MonedaOrigen = vb::Trim(ventana.Comprobante.MonedaOrigen);
  anexo.CotizacionOrigen = ventana.Comprobante.CotizacionOrigen;
  // The task lines are not kept: the copy says how many the voucher had.
  const ui::FlexGrid& tareas = *ventana.MSFlexGrid1;
  for (int fila = 1; fila < tareas.Rows(); ++fila)
    if (!vb::Trim(tareas.TextMatrix(fila, 0)).isEmpty()) ++anexo.Tareas;
  // The delivery run: a ticked voucher is reserved and stored on the run by its save.
  anexo.Reparto = ventana.RepartoTildado();
  anexo.TextoReparto = ventana.TextoReparto();
  anexo.IdReparto = ventana.Cabecera.IdReparto;
  anexo.HayReparto = ventana.RepartoOfrecido() || anexo.Reparto || !vb::Trim(anexo.TextoReparto).isEmpty() ||
                     anexo.IdReparto != 0;
  // A window that corrects a stored voucher (a correction mode, the voucher's whole key in the
  // header) names it: its copy is that voucher's correction, never a voucher of its own.
  const QString modo = ModoCorreccion(ventana.Inicio);
  const QString sucursal = vb::Trim(ventana.TextoCampo(QStringLiteral("SUCURSAL")));
  const QString numero = vb::Trim(ventana.TextoCampo(QStringLiteral("NUMERO")));
  const QString letra = vb::Trim(ventana.TextoCampo(QStringLiteral("LETRA")));
  if (!modo.isEmpty() && util::TextoANumero(sucursal) > 0 && util::TextoANumero(numero) > 0 && !letra.isEmpty()) {
    anexo.ModoCorreccion = modo;
    anexo.TipoCorreccion = voucher::PliegaTipo(ventana.TextoTipoComprobante(), ventana.Inicio.EsModificacionFacturas).base;
    anexo.ClaveCorreccion = voucher::ClaveComprobante(voucher::ClaveComprobante::ConCeros(sucursal, 4),
                                                      voucher::ClaveComprobante::ConCeros(numero, 8), letra)
                                .Texto();
    anexo.OrigenCorreccion = ventana.Cabecera.OrigenAlmacenado;
    anexo.VersionCorreccion = ventana.Cabecera.VersionAlmacenada;
  }
  return anexo;
}

void AutosaveCarga::GuardaAutosave(voucher::VentanaComprobante& ventana, ui::FlexGrid& grilla, bool forzar) {
  const ModAutoSaveCarga::Anexo anexo = AnexoDe(ventana);
  ModAutoSaveCarga::GuardaAutosave(Cabecera(ventana), grilla, forzar, estado, &anexo);
}

voucher::CopiaRestaurada AutosaveCarga::RestauraAutosave(voucher::VentanaComprobante& ventana, ui::FlexGrid& grilla,
                                                        const QString& ruta) {
  voucher::CopiaRestaurada r;
  const QString archivo = ruta.isEmpty() ? ModAutoSaveCarga::RutaAutosave() : ruta;
  // A refused copy: the live one is put aside as one that is not recovered, named for why (a
  // chosen archive stays where it is); the window is left as it is.
  const auto rechaza = [&](const QString& porque, const QString& motivo) {
    r.rechazo = porque;
    r.archivo = archivo;
    QString destino;
    if (ruta.isEmpty() && ModAutoSaveCarga::ArchivaAutosave(motivo, &destino)) {
      ModAutoSaveCarga::OlvidaEscritura(estado);
      if (!destino.isEmpty()) r.archivo = destino;
    }
    return r;
  };
  // A copy cut short would bring its lines back with the cells it lost empty: a price, a total.
  const QString falta = ModAutoSaveCarga::FaltaEnCopia(archivo);
  if (!falta.isEmpty()) {
    return rechaza(QStringLiteral("su copia esta incompleta (") + falta +
                       QStringLiteral("), como la deja un corte del equipo o del disco mientras se escribe, y sus articulos "
                                      "volverian sin sus precios ni sus totales."),
                   QStringLiteral("INCOMPLETA_"));
  }

  // Read first apart from the window: a copy of before the label is worked out, or refused,
  // before anything of the window changes.
  QStringList textos = Cabecera(ventana);
  textos.last().clear();
  ui::FlexGrid articulos, conceptos;
  articulos.SetCols(grilla.Cols());
  conceptos.SetCols(ventana.MSFlexGrid3->Cols());
  ModAutoSaveCarga::Anexo leido;
  leido.OtrosConceptos = &conceptos;
  if (!ModAutoSaveCarga::RestauraAutosave(archivo, textos, articulos, &leido)) return r;
  // A copy of before the copies said whether they correct a stored voucher, whose key names one
  // stored and whose lines came back from it: saved as a voucher of its own it would store that
  // sale a second time beside it. One whose lines came from no stored voucher is a voucher of its
  // own, whatever sale took its number since.
  const QDateTime momentoCopia = QFileInfo(archivo).lastModified();
  bool anterior = false;
  if (!leido.HayCorreccion && !leido.EsNuevo) {
    const QString rechazo =
        CorreccionAnterior(ventana, textos, articulos, ruta.isEmpty() ? archivo : QString(), momentoCopia, leido);
    if (!rechazo.isEmpty()) return rechaza(rechazo, QStringLiteral("YAGRABADO_"));
    anterior = leido.HayCorreccion;
  } else if (leido.HayCorreccion && leido.VersionCorreccion.isEmpty()) {
    // A correction line without the version it was reloaded as (written before the copies kept
    // it): what it replaces is told by the copy's time.
    const QString rechazo = GrabadoDespues(leido.TipoCorreccion, leido.ClaveCorreccion, momentoCopia, NombreCorregido(leido));
    if (!rechazo.isEmpty()) return rechaza(rechazo, QStringLiteral("REGRABADO_"));
  }
  // The correction of a stored voucher laid over a new voucher would store a second one beside it:
  // outside the start mode that corrects it, it is refused and kept (the live one moved out of
  // the way of the next voucher's copy) for a start in that mode.
  if (leido.HayCorreccion && leido.ModoCorreccion.compare(ModoCorreccion(ventana.Inicio), Qt::CaseInsensitive) != 0) {
    r.rechazo = (anterior ? QStringLiteral("su copia es de una version anterior del programa, que no decia que corregia un "
                                           "comprobante grabado; ")
                          : QString()) +
                QStringLiteral("es la correccion del comprobante ") + NombreCorregido(leido) +
                QStringLiteral(", y se recupera iniciando el programa en ") + NombreModoCorreccion(leido.ModoCorreccion) +
                QLatin1Char('.');
    r.conservada = true;
    r.archivo = archivo;
    QString destino;
    if (ruta.isEmpty() && ModAutoSaveCarga::ApartaCorreccion(leido.ModoCorreccion, &destino)) {
      ModAutoSaveCarga::OlvidaEscritura(estado);
      r.archivo = destino;
    }
    return r;
  }
  // The copy keeps no task lines: a voucher that had them would come back without them (a work
  // order's invoice empty, its total nothing) and save without them.
  if (leido.Tareas > 0) {
    return rechaza(QStringLiteral("su comprobante tenia %1 y la copia no guarda las tareas; recuperado sin ellas no las "
                                  "facturaria. Las tareas deben cargarse de nuevo.")
                       .arg(leido.Tareas == 1 ? QStringLiteral("1 tarea") : QStringLiteral("%1 tareas").arg(leido.Tareas)),
                   QStringLiteral("CONTAREAS_"));
  }
  // A copy that does not say the currency its prices stand in (written before the copy kept it),
  // with several currencies in use, could bring dollars back as pesos or pesos as dollars.
  if (!leido.HayMoneda && ModGlobal::Estado().UsaMultiplesMonedas) {
    return rechaza(QStringLiteral("su copia no dice en que moneda se cargaron sus precios (es de una version anterior del "
                                  "programa), y con varias monedas en uso sus importes podrian volver en otra moneda."),
                   QStringLiteral("SINMONEDA_"));
  }
  std::optional<OrigenRehecho> rehecho;
  if (!leido.HayEtiqueta) {
    rehecho = RehaceOrigen(textos, articulos);
    if (!rehecho->rechazo.isEmpty()) return rechaza(rehecho->rechazo, QStringLiteral("SINORIGEN_"));
  }

  ModAutoSaveCarga::Anexo anexo = AnexoDe(ventana);
  ModAutoSaveCarga::RestauraAutosave(archivo, textos, grilla, &anexo);
  r.restaurada = true;
  // The type first: choosing it sets its own point of sale, which the copy's key then replaces.
  if (!textos.last().trimmed().isEmpty()) ventana.EligeTipoComprobante(textos.last());
  for (int i = 0; i < voucher::kCamposCabecera; ++i)
    ventana.PoneCampo(QString::fromLatin1(voucher::kDataFieldsCabecera[static_cast<size_t>(i)]), textos[i]);
  // The label and the delivery place as the load left them.
  if (anexo.HayEtiqueta) ventana.PoneEtiquetaOrigen(anexo.EtiquetaOrigen);
  if (anexo.HayLugarEntrega) ventana.Cabecera.LugarEntrega = anexo.LugarEntrega;
  r.lugarEntrega = anexo.HayLugarEntrega;
  // A copy of before them: the label its rows' sources give, the list of the sources loaded
  // together, the carrier one source names; the account's delivery place otherwise.
  if (rehecho && !rehecho->filas.etiqueta.isEmpty()) {
    ventana.PoneEtiquetaOrigen(rehecho->filas.etiqueta);
    if (rehecho->filas.claves.size() > 1)
      voucher::origenlinea::AnotaOrigenesJuntos(*ventana.MSFlexGrid3, rehecho->filas.claves, rehecho->filas.etiqueta);
    if (!rehecho->lugarEntrega.isEmpty()) {
      ventana.Cabecera.LugarEntrega = rehecho->lugarEntrega;
      r.lugarEntrega = true;
    }
  }
  // The delivery run as the voucher had it.
  if (anexo.HayReparto) {
    ventana.PoneReparto(anexo.Reparto, anexo.TextoReparto);
    ventana.Cabecera.IdReparto = static_cast<std::int16_t>(anexo.IdReparto);
    r.hayReparto = true;
    r.reparto = anexo.Reparto;
    r.textoReparto = anexo.TextoReparto;
  }
  // The currency, its lines already standing in it: the source's rate first, then the list.
  if (anexo.HayMoneda) {
    ventana.Comprobante.MonedaOrigen = anexo.MonedaOrigen;
    ventana.Comprobante.CotizacionOrigen = anexo.CotizacionOrigen;
    ventana.EligeMonedaLista(anexo.Moneda);
  }
  // The correction in its own mode: the header names the stored voucher it corrects (its key is
  // the copy's, whatever the window showed), and the save keeps the applications of the source
  // its stored header names, as the reload of that voucher left them to keep.
  if (leido.HayCorreccion) {
    r.correccion = true;
    ventana.Cabecera.OrigenAlmacenado = leido.OrigenCorreccion;
    // The version it was reloaded as; a copy that did not keep it replaces the version stored now.
    ventana.Cabecera.VersionAlmacenada =
        !leido.VersionCorreccion.isEmpty() ? leido.VersionCorreccion
                                           : voucher::version::Lee(leido.TipoCorreccion, leido.ClaveCorreccion);
    // The payment the stored voucher's own receipt recorded, which its totals dialog opens with,
    // as after a reload.
    ventana.Cabecera.PagosAlmacenados = voucher::retiro::PagosDelAlmacenado(leido.TipoCorreccion, leido.ClaveCorreccion);
  }
  return r;
}

void AutosaveCarga::ArchivaAutosave(const QString& motivo) {
  if (ModAutoSaveCarga::ArchivaAutosave(motivo)) ModAutoSaveCarga::OlvidaEscritura(estado);
}

void AutosaveCarga::RetomaCorreccion(const voucher::VentanaComprobante& ventana) {
  ModAutoSaveCarga::RetomaCorreccion(ModoCorreccion(ventana.Inicio));
}

}  // namespace dialogs
