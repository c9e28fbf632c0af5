// The gross-income padron searches over files of the size the agencies publish: the province's
// padron of 3,000,000 fixed records searched by bisection (goal: at most 40 record reads past the
// first and last, under 1 ms a search) and the city's padron of 1,000,000 lines read in order to
// its last line (goal: under 1 s). The files are written once, in a temporary folder.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/vb/Currency.h"
#include "voucher/engine/PadronIIBB.h"

namespace {

constexpr int kRegistrosPcia = 3000000;
constexpr int kLineasAgip = 1000000;
const QDate kFecha(2024, 3, 15);

QString Cuit(int i) { return QStringLiteral("%1").arg(20000000000LL + 3LL * i, 11, 10, QLatin1Char('0')); }

struct Archivos {
  QTemporaryDir dir;
  bool listos = false;
  Archivos() {
    QFile p(QDir(dir.path()).filePath(QStringLiteral("PadronRGSPer032024.txt")));
    QFile a(QDir(dir.path()).filePath(QStringLiteral("ARDJU008032024.txt")));
    if (!p.open(QIODevice::WriteOnly) || !a.open(QIODevice::WriteOnly)) return;
    QByteArray bloque;
    for (int i = 0; i < kRegistrosPcia; ++i) {
      QByteArray l = "R;01032024;01032024;31032024;" + Cuit(i).toLatin1() + ";C;N;S;1,50;0,00";
      bloque += l.leftJustified(54, ' ', true) + "\r\n";
      if (bloque.size() > (1 << 20)) {
        p.write(bloque);
        bloque.clear();
      }
    }
    p.write(bloque);
    bloque.clear();
    for (int i = 0; i < kLineasAgip; ++i) {
      bloque += "01032024;01032024;31032024;" + Cuit(i).toLatin1() + ";D;S;N;0,80;0,00;00;00;EMPRESA NUMERO " +
                QByteArray::number(i) + "\r\n";
      if (bloque.size() > (1 << 20)) {
        a.write(bloque);
        bloque.clear();
      }
    }
    a.write(bloque);
    listos = true;
  }
  QString Carpeta() const { return dir.path() + QLatin1Char('/'); }
};

Archivos& LosArchivos() {
  static Archivos a;
  return a;
}

void BM_PadronProvincia(benchmark::State& state) {
  Archivos& f = LosArchivos();
  if (!f.listos) {
    state.SkipWithError("no se pudieron escribir los padrones");
    return;
  }
  int i = 0, lecturas = 0, busquedas = 0, maximo = 0;
  for (auto _ : state) {
    // Spread over the file, one in four absent (a tax id between two of the file's).
    i = (i + 7919 * 131) % kRegistrosPcia;
    QString archivo = f.Carpeta();
    QString cuit = (i % 4 == 0) ? Cuit(i).left(10) + QLatin1Char('1') : Cuit(i);
    voucher::padron::ResultadoPadron r;
    int n = 0;
    benchmark::DoNotOptimize(voucher::padron::BuscaCuitPadronIIBBPciaBsAs(archivo, cuit, kFecha, r, &n));
    lecturas += n;
    maximo = std::max(maximo, n);
    ++busquedas;
  }
  state.counters["lecturas_media"] = busquedas ? static_cast<double>(lecturas) / busquedas : 0;
  state.counters["lecturas_max"] = maximo;
}
BENCHMARK(BM_PadronProvincia)->Unit(benchmark::kMicrosecond);

void BM_PadronCiudadUltimaLinea(benchmark::State& state) {
  Archivos& f = LosArchivos();
  if (!f.listos) {
    state.SkipWithError("no se pudieron escribir los padrones");
    return;
  }
  for (auto _ : state) {
    QString archivo = f.Carpeta();
    QString cuit = Cuit(kLineasAgip - 1);
    voucher::padron::ResultadoPadron r;
    benchmark::DoNotOptimize(voucher::padron::BuscaCuitPadronIIBBAGIP(archivo, cuit, kFecha, r));
  }
}
BENCHMARK(BM_PadronCiudadUltimaLinea)->Unit(benchmark::kMillisecond);

}  // namespace
