/*
 * Looks up a tax id in a monthly rate file and gives back its dates and perception rate. Both
 * searches share the opening steps, add one step that looks for the line and one that closes the
 * file and fills the result, and run them in that order under the common error handler. They
 * differ in the search itself: one jumps between fixed-length records by halving, the other reads
 * line after line. The caller's file and tax id variables are rewritten on the way.
 */
#include "voucher/engine/PadronIIBB.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <optional>

#include "data/Pasos.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Rutas.h"
#include "platform/util/Valores.h"
#include "platform/vb/Regional.h"
#include "platform/vb/Strings.h"
#include "session/Errores.h"

namespace voucher::padron {

namespace {

// Bytes from the start of one record to the start of the next, any line end included: record 3
// starts at offset 112.
constexpr qint64 kRegistroPcia = 56;
constexpr int kMaximoSondeos = 40;

// Month first, then year, both padded with zeros: March 2024 gives "032024".
QString Periodo(const QDate& fecha) {
  return QStringLiteral("%1%2").arg(fecha.month(), 2, 10, QLatin1Char('0')).arg(fecha.year(), 4, 10, QLatin1Char('0'));
}

// A field of a line (1-based position, length), as the file's bytes say (Windows-1252 digits).
QString Campo(const QByteArray& linea, int desde, int largo) {
  // A line too short for the field gives a shorter or empty text instead of failing.
  return QString::fromLatin1(linea.mid(desde - 1, largo));
}

// The four-character rate text in the workstation's form, read as an amount.
vb::Currency Alicuota(const QString& texto) {
  QString t = texto;
  // The comma is changed only where the workstation uses a point: "1,50" becomes "1.50" there and
  // stays as it is elsewhere.
  if (vb::Regional().decimalSeparator == QLatin1Char('.')) t.replace(QLatin1Char(','), QLatin1Char('.'));
  return util::TextoAImporte(t);
}

bool Existe(const QString& archivo) {
  const QFileInfo f(archivo);
  if (f.exists() && f.isFile()) return true;
  ui::Operador::Actual().MsgBox(QStringLiteral("No existe el archivo ") + archivo, ui::vbInformation | ui::vbOKOnly,
                                QStringLiteral("Atencion"));
  return false;
}

QString SinSeparadores(const QString& cuit) {
  QString c = cuit;
  c.remove(QLatin1Char('-')).remove(QLatin1Char('/')).remove(QLatin1Char('.'));
  return c;
}

using vb::Igual;

// Round half to even, as the record arithmetic of the file asks.
qint64 Redondea(double x) { return static_cast<qint64>(std::nearbyint(x)); }

// The numbers are 1-based positions of the fields in the line, which lets both file layouts share
// this function. The retention rate is not set here.
void Encontrada(const QByteArray& linea, int emision, int desde, int hasta, int alicuota, ResultadoPadron& r) {
  r.FechaEmision = Campo(linea, emision, 8);
  r.FechaValidaDesde = Campo(linea, desde, 8);
  r.FechaValidaHasta = Campo(linea, hasta, 8);
  r.AlicuotaDePercepcion = Alicuota(Campo(linea, alicuota, 4));
}

// Clears dates and both rates, so that a result reused from an earlier search does not keep that
// search's values.
void NoEncontrada(ResultadoPadron& r) {
  r.FechaEmision.clear();
  r.FechaValidaDesde.clear();
  r.FechaValidaHasta.clear();
  r.AlicuotaDePercepcion = vb::Currency();
  r.AlicuotaDeRetencion = vb::Currency();
}

// The steps both searches open with: the file of the voucher's month (written back into
// `archivo`), its presence (told when missing), the tax id without separators, the opening.
std::vector<data::Paso> PasosDeApertura(QFile& f, bool& falta, QString& archivo, QString& cuit, const QDate& fecha,
                                        QString (*nombre)(const QString&, const QDate&)) {
  // The steps run after this function has returned. `nombre` is its own parameter and must be
  // copied, while the other captures refer to the caller's objects, which have to outlive the run.
  return {
      [&, nombre] {
        if (!fecha.isValid()) throw vb::VbError(13, QStringLiteral("No coinciden los tipos"));
        // The variable comes in as a folder and goes out as the full file path, so a caller must
        // set the folder again before another search with it.
        archivo = nombre(archivo, fecha);
        return true;
      },
      [&] {
        falta = !Existe(archivo);
        return !falta;
      },
      [&] {
        cuit = SinSeparadores(cuit);
        f.setFileName(archivo);
        if (!f.open(QIODevice::ReadOnly)) throw vb::VbError(75, QStringLiteral("Error de acceso a la ruta o el archivo"));
        return true;
      },
  };
}

}  // namespace

// The folder is joined as given, so it must already end with its separator.
QString ArchivoPciaBsAs(const QString& carpeta, const QDate& fecha) {
  return carpeta + QStringLiteral("PadronRGSPer") + Periodo(fecha) + QStringLiteral(".txt");
}

QString ArchivoAGIP(const QString& carpeta, const QDate& fecha) {
  return util::CarpetaConBarra(carpeta) + QStringLiteral("ARDJU008") + Periodo(fecha) + QStringLiteral(".txt");
}

// Returns the 1-based record number, or 0 when nothing is found. The halving works only if the
// records have equal length and ascend by tax id. `lecturas`, when given, is raised by one for
// each record read.
int BuscaCuitPadronIIBBPciaBsAs(QString& Archivo, QString& CuitBuscado, const QDate& fecha, ResultadoPadron& r,
                                int* lecturas) {
  int resultado = 0;
  QFile f;
  qint64 registros = 0;
  std::optional<QByteArray> hallada;
  // Record n (1-based) of the file.
  auto lee = [&](qint64 n) {
    if (lecturas) ++*lecturas;
    if (!f.seek((n - 1) * kRegistroPcia)) throw vb::VbError(63, QStringLiteral("Numero de registro incorrecto"));
    const QByteArray b = f.read(kRegistroPcia);
    if (b.isEmpty()) throw vb::VbError(62, QStringLiteral("Se ha sobrepasado el final del archivo"));
    return b;
  };
  auto cuitDe = [](const QByteArray& linea) { return Campo(linea, 30, 11); };
  bool falta = false;
  std::vector<data::Paso> pasos = PasosDeApertura(f, falta, Archivo, CuitBuscado, fecha, &ArchivoPciaBsAs);
  pasos.insert(pasos.end(), {
      [&] {
        // Rounding lets a last record without its line end count: 110 bytes are 1.96 records, so
        // 2. An empty file gives 0 and is left without reading.
        registros = Redondea(static_cast<double>(f.size()) / kRegistroPcia);
        if (registros < 1) return true;
        const QByteArray primero = lee(1);
        // The word ELPRIMERO in place of a tax id asks for the first record, whatever id it holds.
        if (Igual(CuitBuscado, QStringLiteral("ELPRIMERO")) || Igual(cuitDe(primero), CuitBuscado)) {
          hallada = primero;
          resultado = 1;
          return true;
        }
        const QByteArray ultimo = lee(registros);
        if (Igual(cuitDe(ultimo), CuitBuscado)) {
          hallada = ultimo;
          resultado = static_cast<int>(registros);
          return true;
        }
        qint64 bajo = 1, alto = registros;
        for (int sondeo = 1; sondeo <= kMaximoSondeos; ++sondeo) {
          // With 10 records and the third wanted, records 1 and 10 are read first, then 6, 4, 2
          // and 3. Halves go to the even number, so 3.5 gives 4 and 2.5 gives 2.
          const qint64 n = sondeo == 1 ? Redondea((alto - bajo + 1) / 2.0 + bajo) : Redondea((alto - bajo) / 2.0 + bajo);
          // Both bounds were read already: a probe on one of them can find nothing new.
          if (n == bajo || n == alto) break;
          const QByteArray linea = lee(n);
          const int c = cuitDe(linea).compare(CuitBuscado, Qt::CaseInsensitive);
          if (c == 0) {
            hallada = linea;
            resultado = static_cast<int>(n);
            return true;
          }
          // A record above the wanted id becomes the upper bound, one below it the lower. The ids
          // compare as text, which orders digits of equal length like numbers.
          if (c > 0) alto = n;
          else bajo = n;
        }
        return true;
      },
      [&] {
        f.close();
        if (hallada) Encontrada(*hallada, 3, 12, 21, 48, r);
        else NoEncontrada(r);
        return true;
      },
  });
  data::CorrerPasos(pasos, ModGlobal::ManejadorError(QStringLiteral("BuscaCuitPadronIIBBPciaBsAs")));
  if (falta) return 0;
  return hallada ? resultado : 0;
}

// Reads from the top until a line matches, so the lines need no order, but a missing id costs a
// pass over the whole file. The result is 1 for found, not a line number.
int BuscaCuitPadronIIBBAGIP(QString& Archivo, QString& CuitBuscado, const QDate& fecha, ResultadoPadron& r) {
  QFile f;
  std::optional<QByteArray> hallada;
  bool falta = false;
  std::vector<data::Paso> pasos = PasosDeApertura(f, falta, Archivo, CuitBuscado, fecha, &ArchivoAGIP);
  pasos.insert(pasos.end(), {
      [&] {
        const bool primero = Igual(CuitBuscado, QStringLiteral("ELPRIMERO"));
        const QByteArray buscado = CuitBuscado.toLatin1().toUpper();
        while (!f.atEnd()) {
          QByteArray linea = f.readLine();
          while (linea.endsWith('\n') || linea.endsWith('\r')) linea.chop(1);
          // Here `mid` counts from 0, so this is the field at position 28 in the 1-based count
          // that Campo uses.
          if (primero || linea.mid(27, 11).toUpper() == buscado) {
            hallada = linea;
            return true;
          }
        }
        return true;
      },
      [&] {
        f.close();
        // Each field starts two bytes earlier than in the fixed-length file, the tax id included:
        // 28 instead of 30.
        if (hallada) Encontrada(*hallada, 1, 10, 19, 46, r);
        else NoEncontrada(r);
        return true;
      },
  });
  data::CorrerPasos(pasos, ModGlobal::ManejadorError(QStringLiteral("BuscaCuitPadronIIBBAGIP")));
  if (falta) return 0;
  return hallada ? 1 : 0;
}

QString TextoAlicuota(const vb::Currency& alicuota) { return alicuota.ToInvariantText(); }

}  // namespace voucher::padron
