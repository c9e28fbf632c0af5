// The electronic step of the save of a 100-line invoice, as the save runs it: the request made
// from the voucher's data (ArmaSolicitud of the EntradaPasoFE the window fills), its
// authorisation against the tax authority's services (AutorizaComprobante, the stand-in
// qxtest::ServidorArca on 127.0.0.1 over HTTPS, with the program's progress window) and the
// statements that store it (SentenciasAutorizacion). A domestic invoice B at two VAT rates and an
// export invoice E of 100 items, on the demo company in SQLite and, when QX_PG_HOST / QX_PG_PORT /
// QX_PG_USER name a server, in PostgreSQL. The access ticket is had once before the runs, as a
// workstation has it from its first voucher of the day.
//
// Counters per voucher: paso_ms (the wall time of the step), servicio_ms (the processor time the
// stand-in's connections took: its TLS handshakes, reading the requests, its checks and answers)
// and propio_ms = paso_ms - servicio_ms, the program's own time (goal: under 20 ms); llamadas,
// the service calls of one voucher; logins, the logins of the whole run (1: the saved ticket
// served every voucher).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <memory>

#include "PuestoBench.h"
#include "app/lib/Servicios.h"
#include "einvoice/CodigosARCA.h"
#include "einvoice/ModFacturacionElectronica.h"
#include "einvoice/PasoElectronico.h"
#include "einvoice/PedidosCAE.h"
#include "platform/shell/Shell.h"
#include "session/ModGlobal.h"
#include "support/ServidorArca.h"

namespace {

namespace fe = ModFacturacionElectronica;
using bench::Motor;
using vb::Currency;

const QString kCuitPlano = QStringLiteral("20123456786");
constexpr int kLineas = 100;
constexpr int kPuntoVenta = 10;

// The workstation, its database and the authority's services for one engine, made once.
struct Escena {
  bench::PuestoBench p;
  QTemporaryDir pki;
  std::unique_ptr<qxtest::AutoridadPrueba> ca;
  std::unique_ptr<qxtest::ServidorArca> arca;
  long numero = 0;     // the last number of the domestic invoice B
  long exportado = 0;  // the last number of the export invoice

  explicit Escena(Motor motor) : p(motor) {}

  bool Prepara() {
    app::RegistraServicios();
    if (!p.CreaBase(QStringLiteral("electronico"), {}) || !p.AbreVentana()) return false;
    ca = std::make_unique<qxtest::AutoridadPrueba>(pki.path());
    const qxtest::AutoridadPrueba::Par emisor = ca->EmiteCliente(QStringLiteral("emisor"), QStringLiteral("emisor ") + kCuitPlano);
    arca = std::make_unique<qxtest::ServidorArca>(*ca);
    // This run's authority in the program folder; no ticket of an earlier run's services.
    const QString autoridad = shell::Services::Actual().folders().ProgramFolder() + QStringLiteral("afip_ca_info.crt");
    QFile::remove(autoridad);
    QFile::copy(ca->ArchivoCA(), autoridad);
    const QDir datos(shell::Services::Actual().folders().DataFolder());
    for (const QString& t : datos.entryList({kCuitPlano + QStringLiteral("*.xml")}, QDir::Files)) QFile::remove(datos.filePath(t));
    // Nor the requests an earlier run left waiting for their save (the step alone stores none).
    QDir(fe::CarpetaPedidosCAE()).removeRecursively();
    const auto cfg = [](const char* clave, const QString& valor) {
      ModGlobal::GrabaCfg(QString::fromLatin1(clave), vb::Variant(valor));
    };
    cfg("WSAA_URL", arca->UrlWSAA());
    cfg("WSFE_URL", arca->UrlWSFE());
    cfg("WSFEX_URL", arca->UrlWSFEX());
    cfg("WSFE_CUIT", QStringLiteral("20-12345678-6"));
    cfg("CUIT", QStringLiteral("20-12345678-6"));
    cfg("RUTA_CRT", emisor.certificado);
    cfg("RUTA_ARCHIVOPRIVADA", emisor.clave);
    numero = 1000;
    exportado = 500;
    arca->UltimoAutorizado(6, kPuntoVenta, numero);
    arca->UltimoExportacion(19, kPuntoVenta, exportado);
    arca->UltimoIdExportacion(7000);
    return true;
  }
};

QString Id(long numero, const char* letra) {
  return QStringLiteral("%1%2%3").arg(kPuntoVenta, 4, 10, QLatin1Char('0')).arg(numero, 8, 10, QLatin1Char('0')).arg(QLatin1String(letra));
}

// The window's data of the 100-line invoice: two of each article i at 100 + i, the first half
// at 21 %, the second at 10.5 %. Domestic: invoice B to a consumer in pesos. Export: invoice E
// in dollars, its 100 items as the window writes them.
fe::EntradaPasoFE Entrada(bool exportacion, long numero) {
  fe::EntradaPasoFE e;
  e.IdComprobante = Id(numero, exportacion ? "E" : "B");
  e.TC = QStringLiteral("FC");
  e.FechaYYYYMMDD = vb::Clock::Actual().Now().date().toString(QStringLiteral("yyyyMMdd"));
  fe::TotalesPasoFE& t = e.Totales;
  Currency neto1, neto2;
  for (int i = 1; i <= kLineas; ++i) (i <= kLineas / 2 ? neto1 : neto2) += Currency(2 * (100 + i));
  t.mRepuestosSinIVA = neto1 + neto2;
  t.mNetoGravado = neto1 + neto2;
  if (!exportacion) {
    e.EsComprobanteElectronico = true;
    e.CondicionIVA = QStringLiteral("5");
    e.MonedaCpte = QStringLiteral("1");
    e.DocumentoNumero = QStringLiteral("30111222");
    e.DocumentoTipo = QStringLiteral("3");
    t.mNetoGravado1CDto = neto1;
    t.mNetoGravado2CDto = neto2;
    t.mImporteIVA = Currency::FromDouble(neto1.ToDouble() * 0.21);
    t.mImporteIVA2 = Currency::FromDouble(neto2.ToDouble() * 0.105);
    t.mAlicIVA = QStringLiteral("21");
    t.mAlicIVA2 = QStringLiteral("10,5");
    t.mTotal = t.mNetoGravado + t.mImporteIVA + t.mImporteIVA2;
    return e;
  }
  e.EsExportacionElectronica = true;
  e.CondicionIVA = QStringLiteral("9");
  e.MonedaCpte = QStringLiteral("2");
  e.CotizacionCpte = Currency::FromInvariantText(QStringLiteral("1050.5"));
  e.DocumentoNumero = QStringLiteral("X-998877");
  e.DocumentoTipo = QStringLiteral("7");
  t.mTotal = t.mNetoGravado;
  fe::DatosExportacionFE& x = e.Exportacion;
  x.incoterm = QStringLiteral("FOB");
  x.paisDestino = Currency(212);
  x.tipoExportacion = Currency(1);
  x.cuitPaisCliente = QStringLiteral("55000002206");
  x.idImpositivo = QStringLiteral("98-7654321");
  e.Nombre = QStringLiteral("Importadora del Norte LLC");
  e.Domicilio = QStringLiteral("5th Avenue 100");
  e.Localidad = QStringLiteral("New York");
  for (int i = 1; i <= kLineas; ++i)
    e.ItemsFactura += QStringLiteral("A%1|ARTICULO %2|2|%3|7|%4|0@")
                          .arg(i, 4, 10, QLatin1Char('0'))
                          .arg(i)
                          .arg(100 + i)
                          .arg(2 * (100 + i));
  return e;
}

// The step: the request, its authorisation, the statements that store it. False when it was not
// authorised (`error` says why).
bool Paso(const fe::EntradaPasoFE& entrada, bool exportacion, QString& sentencias, QString& error) {
  Currency base1;
  QString tcAsociado;
  fe::clsCpteElect cpte = fe::ArmaSolicitud(entrada, base1, tcAsociado);
  const fe::ResCpteEleC r = fe::AutorizaComprobante(cpte, QString(), false, exportacion);
  if (!r.success) {
    error = r.mensaje + QLatin1Char(' ') + r.DetalleError;
    return false;
  }
  fe::CodigosAutorizacion codigos;
  codigos.tipoDocAFIP = fe::CodigoTipoDocAFIP(cpte.tipoDocCliente);
  codigos.tipoCpteAFIP = fe::CodigoTipoCpteAFIP(cpte.TC, cpte.Letra, cpte.pEsMiPyMEsFCE);
  codigos.codigoBarras = fe::CodigoBarrasCpte(cpte.TC, cpte.Sucursal, cpte.Letra, r.Cae, r.vtoCae, cpte.pEsMiPyMEsFCE);
  sentencias = fe::SentenciasAutorizacion(ModGlobal::Estado().DbDllPrincipal(), cpte, entrada.IdComprobante, r, codigos,
                                          exportacion);
  return !sentencias.isEmpty();
}

// One measured step (apart, so that a profile can follow it alone).
[[gnu::noinline]] bool PasoMedido(const fe::EntradaPasoFE& entrada, bool exportacion, QString& sentencias, QString& error) {
  return Paso(entrada, exportacion, sentencias, error);
}

void BM_PasoElectronico(benchmark::State& state, Motor motor, bool exportacion) {
  Escena e(motor);
  if (!e.Prepara()) {
    state.SkipWithError(e.p.error.toStdString().c_str());
    return;
  }
  long& ultimo = exportacion ? e.exportado : e.numero;
  QString sentencias, error;
  // The access ticket of the service, as the day's first voucher gets it.
  if (!Paso(Entrada(exportacion, ++ultimo), exportacion, sentencias, error)) {
    state.SkipWithError(error.toStdString().c_str());
    return;
  }
  double paso = 0, servicio = 0;
  const int pedidosAntes = e.arca->http().CuantasPeticiones();
  for (auto _ : state) {
    const fe::EntradaPasoFE entrada = Entrada(exportacion, ++ultimo);
    const qint64 servidorAntes = e.arca->http().NanosegundosProceso();
    const auto t0 = std::chrono::steady_clock::now();
    const bool ok = PasoMedido(entrada, exportacion, sentencias, error);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (!ok) {
      state.SkipWithError(error.toStdString().c_str());
      return;
    }
    benchmark::DoNotOptimize(sentencias);
    state.SetIterationTime(s);
    paso += s;
    servicio += static_cast<double>(e.arca->http().NanosegundosProceso() - servidorAntes) / 1e9;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["paso_ms"] = paso * 1000 / n;
  state.counters["servicio_ms"] = servicio * 1000 / n;
  state.counters["propio_ms"] = (paso - servicio) * 1000 / n;
  state.counters["llamadas"] = (e.arca->http().CuantasPeticiones() - pedidosAntes) / n;
  state.counters["logins"] = e.arca->Logins();
}

BENCHMARK_CAPTURE(BM_PasoElectronico, Interna_SQLite, Motor::SQLite, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);
BENCHMARK_CAPTURE(BM_PasoElectronico, Exportacion_SQLite, Motor::SQLite, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);
BENCHMARK_CAPTURE(BM_PasoElectronico, Interna_PostgreSQL, Motor::PostgreSQL, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);
BENCHMARK_CAPTURE(BM_PasoElectronico, Exportacion_PostgreSQL, Motor::PostgreSQL, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);

}  // namespace

int main(int argc, char** argv) {
  app::PuestoAislado::Opciones opciones;
  // The authority's services check the access request's times against their own clock.
  opciones.relojDelSistema = true;
  opciones.sinRespuesta = ui::OperadorGuionado::SinRespuesta::Predeterminada;
  return bench::CorreBenchmarks(argc, argv, {}, opciones);
}
