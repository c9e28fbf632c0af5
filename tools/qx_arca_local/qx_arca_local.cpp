// qx_arca_local: the tax authority's services (authentication, domestic and export electronic
// vouchers) on 127.0.0.1, so that the demo company can be tried by hand without the real
// homologation host.
//
//   qx_arca_local [--carpeta DIR] [--puerto N] [--dolar COTIZACION] [--base ARCHIVO.sqlite | --conexion -] [--de-nuevo]
//   qx_arca_local --prepara [--carpeta DIR] [--base ARCHIVO.sqlite | --conexion -]
//
// It is the stand-in the tests speak to (tests/support/ServidorArca), over HTTPS with a
// certificate authority of its own kept in the folder "arca_local/" of the workstation's data
// folder (DIR; by default the program's, QX_DATA_DIR included): made on the first run and found
// on the next ones, with the demo's certificate and key ("demo.crt", "demo.key", signed by that
// authority, re-issued when the authority is new). Keys are readable by their owner only.
//
// Serving, it prints its addresses and answers until it is stopped (Ctrl+C). What it authorised
// outlives it: the last numbers, every voucher authorised (what FECompConsultar and FEXGetCMP
// answer), the CAE counters and the last export request id are kept in "arca_local/" next to the
// authority (estado_arca.json, rewritten after every change), and a restarted stand-in goes on
// from them. With no kept state (the first run, or --de-nuevo, which drops it) it starts from the
// company file's authorised vouchers (ARCHIVO, by default the demo company "demo.sqlite" of the
// data folder): each row of V_MV_CPTE_ELECTRONICOS is a voucher authorised, the highest number of
// each type and point of sale the last one (types 19, 20 and 21 are the export service's); it
// says what it started from. The access tickets it issues live as long as it runs, so on starting
// it removes the access-ticket files an earlier run issued from the data folder (the program would
// reuse them while they seem valid). The dollar rate it answers (FEParamGetCotizacion, "DOL",
// today and the latest) is COTIZACION, by default the demo's.
//
// --prepara only makes or finds the files and, with --base, writes the demo company's settings
// that name them (RUTA_CRT, RUTA_ARCHIVOPRIVADA, rutaCertificadoAutCertificanteFE) where they are
// blank or missing; the addresses come with the demo company (schema/demo/arca_local.sql).
//
// A company on a server (PostgreSQL, SQL Server) is named instead of ARCHIVO by its connection
// string in the program's form, read from the first line of standard input with "--conexion -"
// (its password never goes on the command line).
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTextStream>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <map>
#include <memory>

#include "platform/ado/Command.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/drivers/Drivers.h"
#include "platform/shell/Folders.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "support/ServidorArca.h"

namespace {

// The port and the paths of the demo company's addresses (schema/demo/arca_local.sql); "homo"
// in them makes the program take them for the test environment.
constexpr int kPuerto = 44380;
const char* const kRutaWSAA = "/wsaahomo/ws/services/LoginCms";
const char* const kRutaWSFE = "/wswhomo/wsfev1/service.asmx";
const char* const kRutaWSFEX = "/wsfexv1/service.asmx";
// The demo's dollar from 01/01/2025 (schema/demo/masters.sql).
const char* const kDolar = "1030.00";

QTextStream& out() {
  static QTextStream s(stdout);
  return s;
}
QTextStream& err() {
  static QTextStream s(stderr);
  return s;
}

struct Opciones {
  QString carpeta;
  QString base;
  // The connection string of a company on a server (read from standard input); empty: `base`.
  QString conexion;
  int puerto = kPuerto;
  QString dolar = QString::fromLatin1(kDolar);
  bool prepara = false;
  bool deNuevo = false;
};

struct ErrorUso {
  QString texto;
};

Opciones LeeOpciones(const QStringList& args) {
  Opciones o;
  for (int i = 1; i < args.size(); ++i) {
    const QString& a = args[i];
    const auto valor = [&]() -> QString {
      if (i + 1 >= args.size()) throw ErrorUso{QStringLiteral("falta el valor de ") + a};
      return args[++i];
    };
    if (a == QLatin1String("--carpeta")) {
      o.carpeta = valor();
    } else if (a == QLatin1String("--base")) {
      o.base = valor();
    } else if (a == QLatin1String("--conexion")) {
      if (valor() != QLatin1String("-"))
        throw ErrorUso{QStringLiteral("la cadena de conexion se lee de la entrada estandar: --conexion -")};
      QTextStream entrada(stdin);
      o.conexion = entrada.readLine().trimmed();
      if (o.conexion.isEmpty()) throw ErrorUso{QStringLiteral("la entrada estandar no trajo la cadena de conexion")};
    } else if (a == QLatin1String("--puerto")) {
      bool ok = false;
      o.puerto = valor().toInt(&ok);
      if (!ok || o.puerto <= 0 || o.puerto > 65535) throw ErrorUso{QStringLiteral("puerto invalido")};
    } else if (a == QLatin1String("--dolar")) {
      o.dolar = valor();
    } else if (a == QLatin1String("--prepara")) {
      o.prepara = true;
    } else if (a == QLatin1String("--de-nuevo")) {
      o.deNuevo = true;
    } else {
      throw ErrorUso{QStringLiteral("opcion desconocida: ") + a};
    }
  }
  if (!o.base.isEmpty() && !o.conexion.isEmpty()) throw ErrorUso{QStringLiteral("--base y --conexion se excluyen")};
  if (o.carpeta.isEmpty()) o.carpeta = shell::Folders().DataFolder();
  return o;
}

// The authority of the folder and the demo's certificate signed by it.
struct Archivos {
  std::unique_ptr<qxtest::AutoridadPrueba> autoridad;
  qxtest::AutoridadPrueba::Par demo;
};

Archivos Prepara(const QString& carpeta) {
  Archivos a;
  const QString dir = QDir(carpeta).filePath(QStringLiteral("arca_local"));
  a.autoridad = std::make_unique<qxtest::AutoridadPrueba>(dir, qxtest::AutoridadPrueba::Conservada{});
  a.demo = {QDir(dir).filePath(QStringLiteral("demo.crt")), QDir(dir).filePath(QStringLiteral("demo.key"))};
  if (a.autoridad->Nueva() || !QFileInfo(a.demo.certificado).isFile() || !QFileInfo(a.demo.clave).isFile())
    a.demo = a.autoridad->EmiteCliente(QStringLiteral("demo"), QStringLiteral("EMPRESA DEMO S.A."));
  return a;
}

// Runs one statement with the values bound in order ("?" in the text).
ado::RecordsetPtr Ejecuta(ado::Connection& conn, const QString& sql, const QStringList& valores, int* afectadas = nullptr) {
  ado::Command cmd;
  cmd.SetActiveConnection(conn);
  cmd.SetCommandType(ado::adCmdText);
  cmd.SetCommandText(sql);
  for (const QString& v : valores)
    cmd.Parameters().Append(cmd.CreateParameter(QString(), ado::adVarChar, ado::adParamInput, 255, vb::Variant(v)));
  return cmd.Execute(afectadas);
}

// Writes a setting of group "DATOS" of the company file where it is blank or missing; a value of
// its own is left as it is, and said.
void GrabaSiFalta(ado::Connection& conn, const QString& clave, const QString& valor) {
  ado::RecordsetPtr rs =
      Ejecuta(conn, QStringLiteral("SELECT VALOR FROM TA_CONFIGURACION WHERE GRUPO = 'DATOS' AND CLAVE = ?"), {clave});
  bool hay = false;
  QString actual;
  for (; rs && !rs->Eof(); rs->MoveNext()) {
    hay = true;
    const vb::Variant v = rs->Fields()[0].Value();
    if (!v.IsNull()) actual = vb::CStr(v).trimmed();
  }
  if (rs) rs->Close();
  if (!actual.isEmpty()) {
    if (actual != valor) out() << "  " << clave << " tiene un valor propio, se deja: " << actual << "\n";
    return;
  }
  if (hay) {
    Ejecuta(conn, QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = ? WHERE GRUPO = 'DATOS' AND CLAVE = ?"), {valor, clave});
  } else {
    Ejecuta(conn,
            QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) "
                           "VALUES ('DATOS', ?, ?, '', 0)"),
            {clave, valor});
  }
}

// The connection string of a company file.
QString CadenaArchivo(const QString& base) {
  return QStringLiteral("PROVIDER=SQLITE;Database =") + QFileInfo(base).absoluteFilePath() + QLatin1Char(';');
}

void Configura(const QString& cadena, const Archivos& a) {
  ado::RegisterDrivers();
  ado::Connection conn;
  conn.Open(cadena);
  const std::pair<QString, QString> claves[] = {
      {QStringLiteral("RUTA_CRT"), a.demo.certificado},
      {QStringLiteral("RUTA_ARCHIVOPRIVADA"), a.demo.clave},
      {QStringLiteral("RUTACERTIFICADOAUTCERTIFICANTEFE"), a.autoridad->ArchivoCA()},
  };
  for (const auto& [clave, valor] : claves) GrabaSiFalta(conn, clave, valor);
  conn.Close();
}

// A money or rate column as the service writes it: "." decimals, two at least.
QString Importe(const vb::Variant& v) {
  if (v.IsNull() || v.IsEmpty()) return QStringLiteral("0.00");
  QString t = QString::number(vb::CDbl(v), 'f', 6);
  while (t.endsWith(QLatin1Char('0')) && t.indexOf(QLatin1Char('.')) < t.size() - 3) t.chop(1);
  return t;
}

QString Columna(ado::Recordset& rs, const char* nombre) {
  const vb::Variant v = rs.Fields(QString::fromLatin1(nombre)).Value();
  return v.IsNull() || v.IsEmpty() ? QString() : vb::CStr(v).trimmed();
}

// What the stand-in starts from when it keeps nothing: the company file's authorised vouchers
// (V_MV_CPTE_ELECTRONICOS, with the voucher's customer, currency and save time, and the export
// data of an export voucher), each registered as the authority holds it, and the highest number
// of each type and point of sale as its last; `comprobantes`: how many were registered.
void Siembra(const QString& cadena, qxtest::ServidorArca& arca, int* comprobantes) {
  ado::RegisterDrivers();
  ado::Connection conn;
  conn.Open(cadena);
  ado::RecordsetPtr rs = Ejecuta(
      conn,
      QStringLiteral(
          "SELECT E.PRESTA_SERV, E.TIPO_DOC, E.NRO_DOC, E.TIPO_CPTE, E.PUNTO_VTA, E.CPTE_DESDE, E.CPTE_HASTA, E.IMP_TOTAL, "
          "E.IMP_NOGRAV, E.IMP_NETOGRAV, E.IMP_IMPUESTOLIQUIDADO, E.IMP_IMPUESTOS_RNI, E.IMP_OPEXENTAS, E.FH_SERV_DESDE, "
          "E.FH_SERV_HASTA, E.FH_VTO, E.FECHA_CPTE, E.CAE, E.VTOCAE, C.NOMBRE, C.MONEDA, C.COTIZACION, "
          "C.FECHAHORA_GRABACION, X.PAIS_DESTINO, X.CUIT_PAIS_DESTINO, X.TIPO_EXPORTACION, X.INTERCOM, X.IDIMPOSITIVO, "
          "X.FECHAPAGO "
          "FROM V_MV_CPTE_ELECTRONICOS E "
          "LEFT JOIN V_MV_CPTE C ON C.TC = E.TC AND C.IDCOMPROBANTE = E.IDCOMPROBANTE AND C.IDCOMPLEMENTO = 0 "
          "LEFT JOIN V_MV_CPTE_ELECTRONICOS_EXPORTACION X ON X.TC = E.TC AND X.IDCOMPROBANTE = E.IDCOMPROBANTE "
          "WHERE E.RESULTADO = 'A' AND ISNULL(E.CAE, '') <> '' "
          "ORDER BY E.TIPO_CPTE, E.PUNTO_VTA, E.CPTE_DESDE"),
      {});
  std::map<std::pair<int, int>, long> ultimos;
  *comprobantes = 0;
  for (; rs && !rs->Eof(); rs->MoveNext()) {
    ado::Recordset& r = *rs;
    const int tipo = Columna(r, "TIPO_CPTE").toInt(), pv = Columna(r, "PUNTO_VTA").toInt();
    const long numero = Columna(r, "CPTE_DESDE").toLong();
    if (tipo <= 0 || pv <= 0 || numero <= 0) continue;
    // The program's currency "1" (or none) is the peso; another one is the dollar, at the voucher's rate.
    const QString moneda = Columna(r, "MONEDA");
    const bool pesos = moneda.isEmpty() || moneda == QLatin1String("0") || moneda == QLatin1String("1");
    const QString monId = pesos ? QStringLiteral("PES") : QStringLiteral("DOL");
    const QString cotizacion = pesos ? QStringLiteral("1") : Importe(r.Fields(QStringLiteral("COTIZACION")).Value());
    QString proceso;
    const vb::Variant grabada = r.Fields(QStringLiteral("FECHAHORA_GRABACION")).Value();
    try {
      if (!grabada.IsNull() && !grabada.IsEmpty())
        proceso = vb::Variant(vb::CDate(grabada)).ToDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
    } catch (const vb::VbError&) {
    }
    if (tipo == 19 || tipo == 20 || tipo == 21) {
      qxtest::ServidorArca::ExportacionAutorizada e;
      e.cmp = {{QStringLiteral("Fecha_cbte"), Columna(r, "FECHA_CPTE")},
               {QStringLiteral("Cbte_Tipo"), QString::number(tipo)},
               {QStringLiteral("Punto_vta"), QString::number(pv)},
               {QStringLiteral("Cbte_nro"), QString::number(numero)},
               {QStringLiteral("Tipo_expo"), Columna(r, "TIPO_EXPORTACION")},
               {QStringLiteral("Dst_cmp"), Columna(r, "PAIS_DESTINO")},
               {QStringLiteral("Cliente"), Columna(r, "NOMBRE")},
               {QStringLiteral("Cuit_pais_cliente"), Columna(r, "CUIT_PAIS_DESTINO")},
               {QStringLiteral("Id_impositivo"), Columna(r, "IDIMPOSITIVO")},
               {QStringLiteral("Moneda_Id"), monId},
               {QStringLiteral("Moneda_ctz"), cotizacion},
               {QStringLiteral("Imp_total"), Importe(r.Fields(QStringLiteral("IMP_TOTAL")).Value())},
               {QStringLiteral("Incoterms"), Columna(r, "INTERCOM")},
               {QStringLiteral("Fecha_pago"), Columna(r, "FECHAPAGO")}};
      e.cae = Columna(r, "CAE");
      e.vencimiento = Columna(r, "VTOCAE");
      e.fechaCae = proceso.left(8);
      arca.RegistraExportacion(e);
    } else {
      qxtest::ServidorArca::ComprobanteRecibido c;
      c.cabecera = {{QStringLiteral("CantReg"), QStringLiteral("1")},
                    {QStringLiteral("PtoVta"), QString::number(pv)},
                    {QStringLiteral("CbteTipo"), QString::number(tipo)}};
      c.detalle = {{QStringLiteral("Concepto"), Columna(r, "PRESTA_SERV")},
                   {QStringLiteral("DocTipo"), Columna(r, "TIPO_DOC")},
                   {QStringLiteral("DocNro"), Columna(r, "NRO_DOC")},
                   {QStringLiteral("CbteDesde"), QString::number(numero)},
                   {QStringLiteral("CbteHasta"), QString::number(Columna(r, "CPTE_HASTA").toLong())},
                   {QStringLiteral("CbteFch"), Columna(r, "FECHA_CPTE")},
                   {QStringLiteral("ImpTotal"), Importe(r.Fields(QStringLiteral("IMP_TOTAL")).Value())},
                   {QStringLiteral("ImpTotConc"), Importe(r.Fields(QStringLiteral("IMP_NOGRAV")).Value())},
                   {QStringLiteral("ImpNeto"), Importe(r.Fields(QStringLiteral("IMP_NETOGRAV")).Value())},
                   {QStringLiteral("ImpOpEx"), Importe(r.Fields(QStringLiteral("IMP_OPEXENTAS")).Value())},
                   {QStringLiteral("ImpTrib"), Importe(r.Fields(QStringLiteral("IMP_IMPUESTOS_RNI")).Value())},
                   {QStringLiteral("ImpIVA"), Importe(r.Fields(QStringLiteral("IMP_IMPUESTOLIQUIDADO")).Value())},
                   {QStringLiteral("FchServDesde"), Columna(r, "FH_SERV_DESDE")},
                   {QStringLiteral("FchServHasta"), Columna(r, "FH_SERV_HASTA")},
                   {QStringLiteral("FchVtoPago"), Columna(r, "FH_VTO")},
                   {QStringLiteral("MonId"), monId},
                   {QStringLiteral("MonCotiz"), cotizacion}};
      c.resultado = QStringLiteral("A");
      c.cae = Columna(r, "CAE");
      c.vencimiento = Columna(r, "VTOCAE");
      c.proceso = proceso;
      arca.RegistraAutorizado(c);
    }
    ++*comprobantes;
    long& ultimo = ultimos[{tipo, pv}];
    ultimo = std::max(ultimo, numero);
  }
  if (rs) rs->Close();
  conn.Close();
  for (const auto& [clave, numero] : ultimos) {
    if (clave.first == 19 || clave.first == 20 || clave.first == 21)
      arca.UltimoExportacion(clave.first, clave.second, numero);
    else
      arca.UltimoAutorizado(clave.first, clave.second, numero);
  }
}

// "tipo 1 pto 10: 1; tipo 6 pto 10: 4", or "ninguno".
QString Numeros(const QList<qxtest::ServidorArca::Ultimo>& ultimos) {
  QStringList l;
  for (const auto& u : ultimos) l << QStringLiteral("tipo %1 pto %2: %3").arg(u.tipo).arg(u.puntoVenta).arg(u.numero);
  return l.isEmpty() ? QStringLiteral("ninguno") : l.join(QStringLiteral("; "));
}

// The access-ticket files of the data folder that the stand-in issued (its source line), now void.
QStringList TicketsAnteriores(const QString& carpeta) {
  QStringList viejos;
  const QDir dir(carpeta);
  for (const QString& nombre : dir.entryList({QStringLiteral("*.xml")}, QDir::Files)) {
    QFile f(dir.filePath(nombre));
    if (f.size() < 100000 && f.open(QIODevice::ReadOnly) &&
        f.readAll().contains("<source>CN=wsaa prueba, O=qx prueba</source>"))
      viejos << f.fileName();
  }
  return viejos;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  Opciones o;
  try {
    o = LeeOpciones(app.arguments());
  } catch (const ErrorUso& e) {
    err() << "qx_arca_local: " << e.texto << "\n"
          << "uso: qx_arca_local [--carpeta CARPETA] [--puerto N] [--dolar COTIZACION] [--base ARCHIVO.sqlite | --conexion -]\n"
             "                    [--de-nuevo]\n"
             "     qx_arca_local --prepara [--carpeta CARPETA] [--base ARCHIVO.sqlite | --conexion -]\n"
             "  Sirviendo conserva lo autorizado en CARPETA/arca_local/ entre corridas; --de-nuevo lo descarta y\n"
             "  empieza por los comprobantes autorizados de ARCHIVO (por omision CARPETA/demo.sqlite) o de la\n"
             "  empresa de la cadena de conexion leida de la entrada estandar (--conexion -).\n";
    return 2;
  }
  Archivos a = Prepara(o.carpeta);
  if (o.prepara) {
    out() << "Autoridad certificante: " << a.autoridad->ArchivoCA() << (a.autoridad->Nueva() ? " (nueva)" : "") << "\n"
          << "Certificado de la demostracion: " << a.demo.certificado << "\n"
          << "Clave privada: " << a.demo.clave << "\n";
    if (!o.base.isEmpty() && !QFileInfo(o.base).isFile()) {
      err() << "qx_arca_local: no existe la base " << o.base << "\n";
      return 1;
    }
    if (!o.base.isEmpty() || !o.conexion.isEmpty()) {
      const QString nombre = o.base.isEmpty() ? QStringLiteral("la empresa de la conexion") : o.base;
      try {
        Configura(o.base.isEmpty() ? o.conexion : CadenaArchivo(o.base), a);
      } catch (const vb::VbError& e) {
        err() << "qx_arca_local: " << nombre << ": " << e.Description() << "\n";
        return 1;
      }
      out() << "Configuracion de ARCA de prueba grabada en " << nombre << ".\n";
    }
    out().flush();
    return 0;
  }

  // Serving until SIGINT or SIGTERM.
  sigset_t senales;
  sigemptyset(&senales);
  sigaddset(&senales, SIGINT);
  sigaddset(&senales, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &senales, nullptr);  // before the server's threads start: they inherit it

  qxtest::ServidorArca arca(*a.autoridad, {}, o.puerto);
  if (arca.http().puerto() == 0) {
    err() << "qx_arca_local: no se puede escuchar en 127.0.0.1:" << o.puerto << " (otro programa lo usa?)\n";
    return 1;
  }
  for (const QString& viejo : TicketsAnteriores(o.carpeta))
    if (QFile::remove(viejo)) out() << "Ticket de acceso de una corrida anterior, borrado: " << viejo << "\n";

  // What it authorised before, or the company file's authorised vouchers (registered before the
  // state is kept, so that the state file is written once for all of them).
  const QString carpetaArca = QDir(o.carpeta).filePath(QStringLiteral("arca_local"));
  QString errorEstado;
  bool conservado = false;
  if (!o.deNuevo && QFileInfo::exists(qxtest::ServidorArca::ArchivoEstado(carpetaArca))) {
    conservado = arca.Conserva(carpetaArca, false, &errorEstado);
    if (!errorEstado.isEmpty()) err() << "qx_arca_local: " << errorEstado << "\n";
  }
  if (conservado) {
    out() << "Estado conservado de corridas anteriores (" << qxtest::ServidorArca::ArchivoEstado(carpetaArca)
          << "; --de-nuevo lo descarta): ultimos autorizados " << Numeros(arca.UltimosAutorizados()) << "; "
          << arca.Autorizados().size() + arca.AutorizadosExportacion().size() << " comprobantes autorizados.\n";
  } else {
    const bool servidor = !o.conexion.isEmpty();
    const bool demo = o.base.isEmpty() && !servidor;
    const QString base = demo ? QDir(o.carpeta).filePath(QStringLiteral("demo.sqlite")) : o.base;
    const QString nombre = servidor ? QStringLiteral("la empresa de la conexion")
                                    : (demo ? QStringLiteral("la base de demostracion ") : QStringLiteral("la base ")) + base;
    if (!servidor && !QFileInfo(base).isFile()) {
      out() << "No existe " << nombre << ": se empieza sin comprobantes autorizados.\n";
    } else {
      try {
        int comprobantes = 0;
        Siembra(servidor ? o.conexion : CadenaArchivo(base), arca, &comprobantes);
        out() << "Ultimos autorizados tomados de " << nombre << ": " << Numeros(arca.UltimosAutorizados()) << "; "
              << comprobantes << " comprobantes autorizados registrados.\n";
      } catch (const vb::VbError& e) {
        err() << "qx_arca_local: " << nombre << ": " << e.Description() << "; se empieza sin comprobantes autorizados.\n";
      }
    }
    if (errorEstado.isEmpty()) {
      arca.Conserva(carpetaArca, true, &errorEstado);
      if (!errorEstado.isEmpty()) err() << "qx_arca_local: " << errorEstado << "\n";
    }
  }
  arca.UltimaCotizacion(QStringLiteral("DOL"), o.dolar);
  arca.Cotizacion(QStringLiteral("DOL"), QDate::currentDate().toString(QStringLiteral("yyyyMMdd")), o.dolar);
  out() << "Servicios de ARCA de prueba en 127.0.0.1 (autoridad certificante " << a.autoridad->ArchivoCA() << "):\n"
        << "  WSAA_URL  " << arca.http().Url(QString::fromLatin1(kRutaWSAA)) << "\n"
        << "  WSFE_URL  " << arca.http().Url(QString::fromLatin1(kRutaWSFE)) << "\n"
        << "  WSFEX_URL " << arca.http().Url(QString::fromLatin1(kRutaWSFEX)) << "\n"
        << "  certificado " << a.demo.certificado << ", clave " << a.demo.clave << "\n"
        << "  cotizacion del dolar " << o.dolar << "\n"
        << "Los tickets de acceso duran mientras corre; lo autorizado queda en "
        << qxtest::ServidorArca::ArchivoEstado(carpetaArca) << ". Ctrl+C termina.\n";
  out().flush();
  int senal = 0;
  sigwait(&senales, &senal);
  out() << "Terminado.\n";
  return 0;
}
