/*
 * Keeps one JSON file per authorisation request, so that a request whose answer was lost is
 * settled before another goes out. For that, RegistraPedidoCAE must have put the record on disk
 * before the request is sent. At a later save RevisaPedidosCAE goes through the records of the
 * same service, mode and CUIT, asks the authority about those without a CAE, looks for the CAE in
 * the books and deletes what is settled. The folder is the only shared state: each call reads it
 * afresh, and the file name is the record's key.
 */
#include "einvoice/PedidosCAE.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <fcntl.h>
#include <unistd.h>

#include "data/DB_Dll.h"
#include "einvoice/ArchivosARCA.h"
#include "einvoice/ConexionARCA.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "platform/vb/NumeroServicio.h"

namespace ModFacturacionElectronica {

namespace {

// Service "WSFE", mode "prueba", CUIT "30-1", type 6, point of sale 1 and number 123 give
// "wsfe_PRUE_301_6_00001_00000123.json". Registering the same voucher again therefore replaces its
// file. PatronDe relies on this layout and padding, so the two must change together.
QString NombreArchivo(const PedidoCAE& p) {
  QString cuit = p.cuit;
  // Stripping the signs, and writing "0" for an empty CUIT, keeps the name at six fields parted by
  // underscores.
  cuit.remove(QRegularExpression(QStringLiteral("[^0-9A-Za-z]")));
  return QStringLiteral("%1_%2_%3_%4_%5_%6.json")
      .arg(p.servicio.toLower(), p.modo.left(4).toUpper(), cuit.isEmpty() ? QStringLiteral("0") : cuit)
      .arg(p.tipoAFIP)
      .arg(p.puntoVenta, 5, 10, QLatin1Char('0'))
      .arg(p.numero, 8, 10, QLatin1Char('0'));
}

// The keys must match those in DeJson. Records outlast the program's run, so a renamed key would
// read as empty in files already written. The total is kept as text, which preserves its digits
// exactly.
QJsonObject AJson(const PedidoCAE& p) {
  QJsonObject o;
  o[QStringLiteral("servicio")] = p.servicio;
  o[QStringLiteral("modo")] = p.modo;
  o[QStringLiteral("cuit")] = p.cuit;
  o[QStringLiteral("tc")] = p.tc;
  o[QStringLiteral("letra")] = p.letra;
  o[QStringLiteral("tipoAFIP")] = p.tipoAFIP;
  o[QStringLiteral("puntoVenta")] = p.puntoVenta;
  o[QStringLiteral("numero")] = static_cast<qint64>(p.numero);
  o[QStringLiteral("fecha")] = p.fecha;
  o[QStringLiteral("tipoDoc")] = p.tipoDoc;
  o[QStringLiteral("nroDoc")] = p.nroDoc;
  o[QStringLiteral("total")] = p.total;
  o[QStringLiteral("id")] = p.id;
  o[QStringLiteral("pedido")] = p.pedido;
  o[QStringLiteral("cae")] = p.cae;
  o[QStringLiteral("vencimiento")] = p.vencimiento;
  o[QStringLiteral("avisado")] = p.avisado;
  return o;
}

// A missing key reads as empty, 0 or false without an error. Only the service, the type and the
// number are required, which also rejects a file that is not JSON, since it arrives as an empty
// object. `p` is overwritten even when the result is false.
bool DeJson(const QJsonObject& o, PedidoCAE& p) {
  p.servicio = o.value(QStringLiteral("servicio")).toString();
  p.modo = o.value(QStringLiteral("modo")).toString();
  p.cuit = o.value(QStringLiteral("cuit")).toString();
  p.tc = o.value(QStringLiteral("tc")).toString();
  p.letra = o.value(QStringLiteral("letra")).toString();
  p.tipoAFIP = o.value(QStringLiteral("tipoAFIP")).toInt();
  p.puntoVenta = o.value(QStringLiteral("puntoVenta")).toInt();
  p.numero = static_cast<std::int32_t>(o.value(QStringLiteral("numero")).toInteger());
  p.fecha = o.value(QStringLiteral("fecha")).toString();
  p.tipoDoc = o.value(QStringLiteral("tipoDoc")).toInt();
  p.nroDoc = o.value(QStringLiteral("nroDoc")).toString();
  p.total = o.value(QStringLiteral("total")).toString();
  p.id = o.value(QStringLiteral("id")).toString();
  p.pedido = o.value(QStringLiteral("pedido")).toString();
  p.cae = o.value(QStringLiteral("cae")).toString();
  p.vencimiento = o.value(QStringLiteral("vencimiento")).toString();
  p.avisado = o.value(QStringLiteral("avisado")).toBool();
  return !p.servicio.isEmpty() && p.tipoAFIP > 0 && p.numero > 0;
}

// The folder's entry made durable: the directory itself synced after a rename or a removal.
void SincronizaCarpeta(const QString& carpeta) {
  const int fd = ::open(QFile::encodeName(carpeta).constData(), O_RDONLY | O_DIRECTORY);
  // Best effort: by now the rename or removal has taken place, so a folder that cannot be opened
  // is not reported.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

QString PedidoCAE::Texto() const {
  // Example: "FC A 0001-00000123". The point of sale takes four digits here and five in the file
  // name.
  return QStringLiteral("%1 %2 %3-%4")
      .arg(tc.trimmed(), letra.trimmed())
      .arg(puntoVenta, 4, 10, QLatin1Char('0'))
      .arg(numero, 8, 10, QLatin1Char('0'));
}

// Leaves id and time for RegistraPedidoCAE to fill, and the CAE empty, which marks the request as
// unanswered. Service, mode and CUIT are later compared exactly, so they must be spelled the same
// way at every save.
PedidoCAE PedidoDeComprobante(const QString& servicio, const ConfiguracionARCA& cfg, const clsCpteElect& cpte,
                              int tipoAFIP, int tipoDoc, const QString& nroDoc) {
  PedidoCAE p;
  p.servicio = servicio;
  p.modo = cfg.modo;
  p.cuit = cfg.cuitPlano;
  p.tc = cpte.TC;
  p.letra = cpte.Letra;
  p.tipoAFIP = tipoAFIP;
  p.puntoVenta = cpte.Sucursal.trimmed().toInt();
  p.numero = static_cast<std::int32_t>(vb::Val(cpte.Numero));
  p.fecha = cpte.fechaComprobante.trimmed();
  p.tipoDoc = tipoDoc;
  p.nroDoc = nroDoc;
  // Written as service text with two decimals so that DiferenciasPedidoCAE can set it against the
  // total the authority reports.
  p.total = vb::TextoNumeroServicio(cpte.importeTotal, 2);
  return p;
}

// Gives the path only. RegistraPedidoCAE creates the folder, and the readers take a missing one as
// having no records.
QString CarpetaPedidosCAE() { return QDir(CarpetaTickets()).filePath(QStringLiteral("FE_PEDIDOS")); }

// Writes a temporary file, syncs it, renames it over the record and syncs the folder, so an
// interruption leaves either the previous record or the whole new one. On failure it returns false
// with the reason in `error`, and no temporary file is meant to stay behind.
bool RegistraPedidoCAE(PedidoCAE& p, QString& error) {
  error.clear();
  // Filled only when empty, so a record saved again keeps its identifier and its first date, and
  // with it its place in the review order.
  if (p.id.isEmpty()) p.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
  if (p.pedido.isEmpty()) p.pedido = QDateTime::currentDateTime().toString(Qt::ISODate);
  const QString carpeta = CarpetaPedidosCAE();
  if (!QDir().mkpath(carpeta)) {
    error = QStringLiteral("no se pudo crear la carpeta %1").arg(carpeta);
    return false;
  }
  const QString destino = QDir(carpeta).filePath(NombreArchivo(p));
  // It sits in the same folder because a rename is atomic only within one file system, and its
  // ending keeps it out of the "*.json" listings.
  const QString temporal = destino + QStringLiteral(".tmp");
  const QByteArray datos = QJsonDocument(AJson(p)).toJson(QJsonDocument::Indented);
  const int fd = ::open(QFile::encodeName(temporal).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = QStringLiteral("%1: %2").arg(temporal, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
  }
  qsizetype escritos = 0;
  // A write may take fewer bytes than asked, so the loop goes on from where it stopped. An
  // interrupted call is repeated; any other failure ends the loop with the count short.
  while (escritos < datos.size()) {
    const ssize_t n = ::write(fd, datos.constData() + escritos, static_cast<size_t>(datos.size() - escritos));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    escritos += n;
  }
  const bool completo = escritos == datos.size() && ::fsync(fd) == 0;
  // Saved at once, because closing and deleting the file can change errno before the message is
  // made.
  const int errorEscritura = errno;
  ::close(fd);
  if (!completo) {
    ::unlink(QFile::encodeName(temporal).constData());
    error = QStringLiteral("%1: %2").arg(temporal, QString::fromLocal8Bit(std::strerror(errorEscritura)));
    return false;
  }
  if (std::rename(QFile::encodeName(temporal).constData(), QFile::encodeName(destino).constData()) != 0) {
    error = QStringLiteral("%1: %2").arg(destino, QString::fromLocal8Bit(std::strerror(errno)));
    ::unlink(QFile::encodeName(temporal).constData());
    return false;
  }
  SincronizaCarpeta(carpeta);
  return true;
}

// Selects by the contents and not by the file name. A file that cannot be opened or read as a
// record stays on disk and is left out of the list.
QList<PedidoCAE> PedidosCAEPendientes(const QString& servicio, const QString& modo, const QString& cuit) {
  QList<PedidoCAE> lista;
  const QDir dir(CarpetaPedidosCAE());
  if (!dir.exists()) return lista;
  for (const QFileInfo& f : dir.entryInfoList({QStringLiteral("*.json")}, QDir::Files)) {
    QFile archivo(f.filePath());
    if (!archivo.open(QIODevice::ReadOnly)) continue;
    PedidoCAE p;
    if (!DeJson(QJsonDocument::fromJson(archivo.readAll()).object(), p)) continue;
    if (p.servicio == servicio && p.modo == modo && p.cuit == cuit) lista << p;
  }
  // ISO dates sort as text in time order, oldest first. They go down to the second, so records of
  // the same second come in no fixed order.
  std::sort(lista.begin(), lista.end(), [](const PedidoCAE& a, const PedidoCAE& b) { return a.pedido < b.pedido; });
  return lista;
}

namespace {
// The stars stand for mode and CUIT, so "wsfe_*_*_6_00001_00000123.json" finds that voucher's
// record under any of them.
QString PatronDe(const QString& servicio, int tipoAFIP, int puntoVenta, std::int32_t numero) {
  return QStringLiteral("%1_*_*_%2_%3_%4.json")
      .arg(servicio.toLower())
      .arg(tipoAFIP)
      .arg(puntoVenta, 5, 10, QLatin1Char('0'))
      .arg(numero, 8, 10, QLatin1Char('0'));
}
}  // namespace

// Looks at file names only, so a record whose contents cannot be read still counts.
bool HayPedidoCAE(const QString& servicio, int tipoAFIP, int puntoVenta, std::int32_t numero) {
  const QDir dir(CarpetaPedidosCAE());
  return dir.exists() && !dir.entryList({PatronDe(servicio, tipoAFIP, puntoVenta, numero)}, QDir::Files).isEmpty();
}

void BorraPedidosCAEDe(const QString& servicio, int tipoAFIP, int puntoVenta, std::int32_t numero) {
  const QString carpeta = CarpetaPedidosCAE();
  const QDir dir(carpeta);
  if (!dir.exists()) return;
  const QString patron = PatronDe(servicio, tipoAFIP, puntoVenta, numero);
  bool borrado = false;
  // The removal stands to the left of the "or" so that it runs for each file; the other way round
  // it would stop after the first success.
  for (const QString& nombre : dir.entryList({patron}, QDir::Files)) borrado = QFile::remove(dir.filePath(nombre)) || borrado;
  if (borrado) SincronizaCarpeta(carpeta);
}

// The file is found by the name built from `p`, so its key fields must be the ones it was
// registered with. A record already gone is no error.
void BorraPedidoCAE(const PedidoCAE& p) {
  const QString carpeta = CarpetaPedidosCAE();
  if (QFile::remove(QDir(carpeta).filePath(NombreArchivo(p)))) SincronizaCarpeta(carpeta);
}

// An empty result means that everything compared agrees. The date is compared as trimmed text, so
// both sides must use the same format, while the other values are compared as numbers.
QString DiferenciasPedidoCAE(const PedidoCAE& p, const QString& tipo, const QString& puntoVenta, const QString& numero,
                             const QString& fecha, const QString& nroDoc, const QString& total) {
  QStringList d;
  const auto compara = [&d](const char* que, const QString& pedido, const QString& autorizado, bool numerico) {
    const bool iguales = numerico ? vb::IgualNumeroServicio(pedido, autorizado) : pedido.trimmed() == autorizado.trimmed();
    if (!iguales)
      d << QStringLiteral("%1: se pidio %2 y ARCA tiene %3").arg(QString::fromLatin1(que), pedido.trimmed(), autorizado.trimmed());
  };
  compara("tipo", QString::number(p.tipoAFIP), tipo, true);
  compara("punto de venta", QString::number(p.puntoVenta), puntoVenta, true);
  compara("numero", QString::number(p.numero), numero, true);
  compara("fecha", p.fecha, fecha, false);
  // A null text, not merely an empty one, leaves the document out; RevisaPedidosCAE passes one for
  // services other than "wsfe".
  if (!nroDoc.isNull()) compara("documento del receptor", p.nroDoc, nroDoc, true);
  compara("importe total", p.total, total, true);
  return d.join(QStringLiteral("; "));
}

// Stops at the first record it cannot settle, and the caller must then not ask for another
// authorisation. When the current voucher turns out to be authorised already, the result carries
// its record and CAE to save with.
RevisionPedidosCAE RevisaPedidosCAE(const PedidoCAE& actual, const std::function<ConsultaPedidoCAE(const PedidoCAE&)>& consulta,
                                    const std::function<void(const QString&)>& linea, bool silencioso) {
  const QString kCRLF = QStringLiteral("\r\n");
  RevisionPedidosCAE r;
  // Changes the shared result, in which a voucher recovered earlier in the loop stays set, so read
  // `ok` before `recuperado`.
  const auto falla = [&r](const QString& mensaje) {
    r.ok = false;
    r.mensaje = mensaje;
    return r;
  };
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  for (PedidoCAE p : PedidosCAEPendientes(actual.servicio, actual.modo, actual.cuit)) {
    // A record that already has its CAE needs no question to the authority, only the check against
    // the books.
    if (p.cae.isEmpty()) {
      linea(QStringLiteral("Consultando en ARCA el comprobante ") + p.Texto() + QStringLiteral(" pedido antes sin respuesta"));
      const ConsultaPedidoCAE q = consulta(p);
      if (!q.respondio || !q.excepcion.isEmpty())
        return falla(QStringLiteral("No se pudo consultar a ARCA si autorizo el comprobante ") + p.Texto() +
                     QStringLiteral(", cuya autorizacion se pidio antes sin recibir respuesta: ") + q.excepcion + kCRLF +
                     QStringLiteral("No se pidio otra autorizacion. Vuelva a grabar cuando ARCA responda."));
      for (const QString& e : q.errores) linea(e);
      const einvoice::ComprobanteConsultado& c = q.comprobante;
      const bool autorizado = c.hallado && vb::Igual(c.resultado, QStringLiteral("A")) && !c.cae.isEmpty();
      if (!autorizado) {
        // Only a clear answer frees the number: the voucher does not exist, or it was found
        // without an authorisation. Deleting the record on a vague answer could lead to the same
        // sale being authorised twice.
        if (!q.noExiste && !c.hallado)
          return falla(QStringLiteral("ARCA no contesto si autorizo el comprobante ") + p.Texto() +
                       QStringLiteral(", cuya autorizacion se pidio antes sin recibir respuesta.") + kCRLF +
                       QStringLiteral("No se pidio otra autorizacion. Vuelva a grabar en unos minutos."));
        linea(QStringLiteral("ARCA no autorizo el comprobante ") + p.Texto() + QStringLiteral(": se puede pedir de nuevo"));
        BorraPedidoCAE(p);
        continue;
      }
      // The number may be taken by a different voucher. If 1210.00 was asked and the authority
      // holds 1500.00, the review stops instead of adopting a CAE that belongs to something else.
      const QString diferencias = DiferenciasPedidoCAE(p, c.tipo, c.puntoVenta, c.numero, c.fecha,
                                                       p.servicio == QLatin1String("wsfe") ? c.nroDoc : QString(), c.total);
      if (!diferencias.isEmpty())
        return falla(QStringLiteral("ARCA tiene autorizado el comprobante ") + p.Texto() + QStringLiteral(" (CAE ") + c.cae +
                     QStringLiteral(") con datos que no coinciden con los que pidio este puesto: ") + diferencias +
                     QLatin1Char('.') + kCRLF +
                     QStringLiteral("No se pidio otra autorizacion. Revise ese comprobante en ARCA antes de volver a grabar."));
      // Set in this copy only. It reaches the file if the record is registered again below;
      // otherwise a later review asks the authority once more.
      p.cae = c.cae;
      p.vencimiento = c.vencimiento;
    }
    // Authorised: in the books already (committed, its record left behind), or not.
    ado::Recordset rs;
    db.AbrirRecordset(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE_ELECTRONICOS WHERE CAE = ") + db.SQLValue(p.cae), rs,
                      nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
    // A query that leaves no open row counts as not in the books, so the record is kept.
    const bool enLibros = rs.State() != ado::adStateClosed && !rs.Eof() && vb::CLng(rs.Fields()[0].Value()) > 0;
    if (rs.State() != ado::adStateClosed) rs.Close();
    if (enLibros) {
      BorraPedidoCAE(p);
      continue;
    }
    // The same number is not enough: if 1210.00 was authorised and the voucher now totals 1000.00,
    // the CAE is not reused and the notice below is given.
    const bool esEste =
        p.MismoComprobante(actual) &&
        DiferenciasPedidoCAE(p, QString::number(actual.tipoAFIP), QString::number(actual.puntoVenta),
                             QString::number(actual.numero), actual.fecha,
                             actual.servicio == QLatin1String("wsfe") ? actual.nroDoc : QString(), actual.total)
            .isEmpty();
    if (esEste) {
      linea(QStringLiteral("ARCA ya habia autorizado este comprobante (CAE ") + p.cae +
            QStringLiteral("): se graba con esa autorizacion, sin pedir otra"));
      // The record is not deleted here, since the voucher is not yet saved; a later review finds
      // its CAE in the books and removes it. The loop goes on so that the remaining records are
      // settled too.
      r.recuperado = true;
      r.pedido = p;
      continue;
    }
    // An earlier voucher of this workstation that the books lack.
    const QString numero =
        QStringLiteral("%1-%2").arg(p.puntoVenta, 4, 10, QLatin1Char('0')).arg(p.numero, 8, 10, QLatin1Char('0'));
    const QString aviso =
        QStringLiteral("ARCA autorizo el comprobante ") + p.Texto() + QStringLiteral(" (CAE ") + p.cae +
        QStringLiteral(", vence ") + p.vencimiento + QStringLiteral(", importe total ") + p.total + QStringLiteral(", fecha ") +
        p.fecha + QStringLiteral("), pedido desde este puesto, y ese comprobante no esta en los libros.") + kCRLF +
        QStringLiteral("Para incorporarlo, cargue de nuevo ese comprobante tal como se pidio (mismo cliente, fecha e importe "
                       "total) con el numero ") +
        numero + QStringLiteral(" y grabelo: se grabara con ese CAE, sin pedir otra autorizacion.");
    linea(aviso);
    // The line above is repeated at each review, but the audit entry and the message box are tied
    // to this mark. `silencioso` holds back only the box; the mark is set all the same.
    if (!p.avisado) {
      GrabaAuditoriaCondIVA(p.modo, p.cuit, static_cast<std::int16_t>(p.tipoAFIP), QString::number(p.puntoVenta), p.numero,
                            static_cast<std::int16_t>(p.tipoDoc), p.nroDoc, QString(), QString(), QString(), p.cae,
                            QStringLiteral("A"));
      p.avisado = true;
      QString error;
      // Saves the mark together with the CAE, so the next review neither repeats the notice nor
      // asks the authority about this voucher.
      RegistraPedidoCAE(p, error);
      if (!silencioso) ui::Operador::Actual().MsgBox(aviso, ui::vbExclamation, QStringLiteral("Factura Electronica"));
    }
  }
  return r;
}

}  // namespace ModFacturacionElectronica
