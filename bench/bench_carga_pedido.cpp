// A prepared order of 300 article lines copied into an invoice by the sales window's load: the
// program started as the suite's menu starts it (its services registered, the counter user
// MOSTRADOR, the voucher window loaded, shown and active, the invoice type chosen), prepared-order
// invoicing and the price review of loaded sources on ("FacturaNPPreparadas", "RevalorizaRemitos"),
// and the window's acceptance, copy and completion of the chosen order (its header read and
// checked against its finished preparations; the grids laid out afresh, the stored-voucher
// loader, the customer validated, the order's substitutes, UMCB4, quantities to invoice and the
// lots of its finished preparation; the header completed and every line's price reviewed against
// the customer's list, where every price has risen since the order: the question lists every
// line and is answered with its default, Yes, so that every line is re-priced and checked again).
// The order and the articles are written as the program writes them (codes in their code form,
// the header with its list and price class). On the embedded SQLite file and, when QX_PG_HOST /
// QX_PG_PORT / QX_PG_USER name a server, on PostgreSQL (skipped with the reason when none is
// named).
//
// Each iteration is one load (after an uncounted one that warms the caches). Counters: ms (wall
// time of the load), sent (what the engine received on the window's connection: the program's
// statements and the driver's own), sent_cargador (the same of the stored-voucher loader alone on
// the same order, laid out the same way) and extra_por_linea ((sent - sent_cargador) / lines).
// Goals: under 1 s on SQLite, at most 3 statements per line beyond the loader's.
// QX_BENCH_SENTENCIAS=1 lists the statements of the last load, each text with the step that
// sent it (acceptance, copy, completion) and how many times, the most sent first.
#include <benchmark/benchmark.h>

#include <QHash>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "platform/ui/widgets/ControlesNombrados.h"
#include "FacturaBench.h"
#include "PuestoBench.h"
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/driver/Driver.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Hooks.h"
#include "platform/util/Valores.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/FiltroLineas.h"
#include "voucher/form/CargaPendiente.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/cargas/ComandoCargaPendientes.h"

namespace {

using Motor = bench::Motor;
using Reloj = std::chrono::steady_clock;

constexpr int kLineas = 300;
const QString kPedido = QStringLiteral("000900000777X");

// The i-th article's code as the program stores it (the code form of a code of letters and digits:
// the code itself, trimmed).
QString Codigo(int i) { return util::CodigoSQL(QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0')), 25); }

// The order's lines are priced as the customer's list stood when the order was taken; the list
// has risen since (to 100 + i, bench::FilasArticulo), so that the review lists every line.
constexpr int kPrecioPedido = 95;
// The order's net amount: three of each line at its price.
constexpr int NetoPedido() { return 3 * (kPrecioPedido * kLineas + kLineas * (kLineas + 1) / 2); }

QStringList Filas() {
  QStringList f = bench::FilasFormulario(kLineas);
  f << QStringList{QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE IN ('FacturaNPPreparadas', 'RevalorizaRemitos')"),
                QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES "
                               "('DATOS', 'FacturaNPPreparadas', 'SI', '', 0)"),
                QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES "
                               "('DATOS', 'RevalorizaRemitos', 'SI', '', 0)"),
                QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, CUENTA, NOMBRE, IDVENDEDOR, "
                               "IMPORTE, ANULADA, IDREPARTO, CONDICIONIVA, COTIZACION, FINALIZADA, UNEGOCIO, DOCUMENTOTIPO, "
                               "DOCUMENTONUMERO, IDCOND_CPRA_VTA, CLASEPRECIO, IDMOTIVOCPRAVTA, IDDEPOSITO, IDLISTA, "
                               "IMPORTEINSUMOS, IMPORTE_S_IVA, ALICIVA, IMPORTEIVA, NETOGRAVADO, MONEDA, USUARIO, SUCURSAL, "
                               "NUMERO, LETRA, APROBADO, FECHAPREPARACION, FECHAHORA_GRABACION) VALUES ('NP', '%1', 0, "
                               "'15/03/2026', '2102', 'PANADERIA LA ESPIGA S.R.L.', '   1', %3, 0, 0, 1, 1, 0, '   1', '   1', "
                               "'30708112239', '   2', 1, '   1', '   1', '%4', %2, %2, 21, %5, %2, '1', 'MOSTRADOR', '0009', "
                               "'00000777', 'X', 1, '15/03/2026', '15/03/2026 10:00:00')")
                    .arg(kPedido)
                    .arg(NetoPedido())
                    .arg(NetoPedido() * 121 / 100.0, 0, 'f', 2)
                    .arg(bench::kListaCliente)
                    .arg(NetoPedido() * 21 / 100.0, 0, 'f', 2),
                QStringLiteral("INSERT INTO MV_PREPARACION (IDPREPARACION, FECHA, FECHA_FINALIZACION) VALUES (7770, '15/03/2026', "
                               "'15/03/2026 12:00:00')")};
  for (int i = 1; i <= kLineas; ++i) {
    f << bench::FilasArticulo(Codigo(i), i, true, bench::kListaCliente)
      << bench::FilaEnLista(Codigo(i), i, bench::kListaCliente)
      << QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SECUENCIA, IDARTICULO, DESCRIPCION, "
                        "IDUNIDAD, IDUNIDADBASE, CANTIDAD, CANTIDADUD, EQUIV_UDBASE, IDLISTA, COSTO, IMPORTE, IMPORTE_S_IVA, "
                        "IMPUESTOS, ITC, TOTAL, ALICIVA, EXENTO, IDDEPOSITO, CANTIDADPREPARADA, CANTIDADAFACTURAR, "
                        "CANTIDADAFACTURARUD, PRECIO_LISTA) VALUES ('NP', '%1', 0, %2, '%3', 'ARTICULO %2', '   1', '   1', "
                        "3, 3, 1, '%6', 10, %4, %4, 0, 0, %5, 21, 0, '   1', 2, 2, 2, %4)")
             .arg(kPedido)
             .arg(i)
             .arg(Codigo(i))
             .arg(kPrecioPedido + i)
             .arg(3 * (kPrecioPedido + i))
             .arg(bench::kListaCliente)
      << QStringLiteral("INSERT INTO MV_PREPARACION_DETALLES (TC, IDCOMPROBANTE, IDARTICULO, CANTIDADPREPARADA, IDPREPARACION, "
                        "NROLOTE, NROSERIE) VALUES ('NP', '%1', '%2', 2, 7770, '|L%3|', '')")
             .arg(kPedido, Codigo(i))
             .arg(i);
  }
  return f;
}

struct Puesto : bench::PuestoBench {
  explicit Puesto(Motor m) : PuestoBench(m) {
    if (!CreaBase(QStringLiteral("carga_pedido"), Filas()) || !bench::AbrePrograma(*this)) return;
    if (!bench::EligeFactura(*w)) error = QStringLiteral("no invoice in the voucher-type box");
  }
  static data::DB_Dll& Db() { return ModGlobal::Estado().DbDllPrincipal(); }
  static double Enviadas() {
    const ado::driver::DriverConnection* d = Db().gCnn.Driver();
    if (!d) return 0;
    return static_cast<double>(d->traffic().statements + d->traffic().own);
  }
  // The order as the operator's choice hands it to the acceptance.
  voucher::CargaPendiente Origen() {
    voucher::CargaPendiente carga;
    carga.TC = QStringLiteral("NP");
    carga.IdComprobante = kPedido;
    carga.IdComplemento = QStringLiteral(" 0");
    return carga;
  }
  // One load through the window: wall time and statements; false when the lines did not arrive.
  bool Carga(double& ms, double& sentencias) {
    voucher::CargaPendiente carga = Origen();
    if (anota) {
      textos.clear();
      Db().gCnn.SetStatementTrace([this](const QString& s) { ++textos[fase + s]; });
    }
    const double antes = Enviadas();
    const auto t0 = Reloj::now();
    if (voucher::ComandoCargaPendientes(*w).CargaAceptacion(carga) != voucher::AceptacionOrigen::Copia) {
      error = QStringLiteral("the order was not accepted");
      return false;
    }
    fase = QStringLiteral("copia: ");
    voucher::ComandoCargaPendientes(*w).CargaCopia(carga);
    fase = QStringLiteral("completa: ");
    voucher::ComandoCargaPendientes(*w).CargaCompletar(carga);
    fase = QStringLiteral("acepta: ");
    ms = std::chrono::duration<double, std::milli>(Reloj::now() - t0).count();
    sentencias = Enviadas() - antes;
    if (anota) Db().gCnn.SetStatementTrace({});
    if (w->MSFlexGrid2->Rows() < kLineas + 1 || w->MSFlexGrid2->TextMatrix(1, 24).isEmpty()) {
      error = QStringLiteral("the order's lines or lots did not arrive (%1 rows)").arg(w->MSFlexGrid2->Rows());
      return false;
    }
    return true;
  }
  // The statements of the last load, the most sent first.
  void MuestraTextos() const {
    std::vector<std::pair<int, QString>> v;
    for (auto it = textos.cbegin(); it != textos.cend(); ++it) v.emplace_back(it.value(), it.key());
    std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [n, t] : v) std::fprintf(stderr, "%6d  %s\n", n, qPrintable(t));
  }
  const bool anota = qEnvironmentVariableIntValue("QX_BENCH_SENTENCIAS") != 0;
  QHash<QString, int> textos;
  QString fase = QStringLiteral("acepta: ");
  // The stored-voucher loader alone on the same order, into grids laid out the same way.
  double SentenciasCargador() {
    const double antes = Enviadas();
    voucher::ClsCmnCptes& motor = w->gCmnCpte();
    std::int16_t reparto = 0;
    QString letra = w->TextoCampo(QStringLiteral("LETRA"));
    motor.InicializaGrids(w->MSFlexGrid1, w->MSFlexGrid2, w->MSFlexGrid3, &w->EditorDe(ui::ControlDe<QLineEdit>(*w, QStringLiteral("TxtEdit"))), &w->EditorDe(ui::ControlDe<QLineEdit>(*w, QStringLiteral("txtEdit2"))),
                          &w->EditorDe(ui::ControlDe<QLineEdit>(*w, QStringLiteral("txtEdit3"))), w->obj(), w->FNTC(), nullptr);
    ado::Recordset cabecera;
    motor.AsignarDatosComprobante(QStringLiteral("NP"), kPedido, QStringLiteral(" 0"), *w->MSFlexGrid1, *w->MSFlexGrid2,
                                  *w->MSFlexGrid3, false, &cabecera, false, QString(), reparto, false,
                                  voucher::FiltroLineas(), w->FNTC(), letra, false, voucher::FiltroLineas());
    return Enviadas() - antes;
  }
};

void BM_CargaPedido(benchmark::State& state, Motor motor) {
  ui::TerminacionDePrueba terminacion(false);
  auto p = std::make_unique<Puesto>(motor);
  if (!p->error.isEmpty()) {
    state.SkipWithError(p->error.toStdString().c_str());
    return;
  }
  bench::MediasCarga medias;
  if (!bench::CorreCargas(
          state, [&](double& ms, double& sentencias) { return p->Carga(ms, sentencias); }, [&] { return p->error; },
          medias)) {
    return;
  }
  if (p->anota) p->MuestraTextos();
  const double cargador = p->SentenciasCargador();
  state.counters["ms"] = benchmark::Counter(medias.ms);
  state.counters["sent"] = benchmark::Counter(medias.sentencias);
  state.counters["sent_cargador"] = benchmark::Counter(cargador);
  state.counters["extra_por_linea"] = benchmark::Counter((medias.sentencias - cargador) / kLineas);
  state.counters["lineas"] = benchmark::Counter(kLineas);
}

BENCHMARK_CAPTURE(BM_CargaPedido, SQLite, Motor::SQLite)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_CargaPedido, PostgreSQL, Motor::PostgreSQL)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) { return bench::CorreBenchmarks(argc, argv); }
