// The copies kept against a crash by the release before the copy said whether it was a voucher of
// its own and which version of a stored voucher it corrected, recovered by this one, in the
// program as a user starts it on the demo company and both engines. That release wrote the same
// lines as this one but the last: a new voucher's copy ends without the line "NUEVO|1", and a
// correction's line "CORRECCION" has four fields, without the version reloaded; the release
// before it wrote no correction line at all. The copies of these cases are written by this
// program as the voucher is typed, and turned into that release's form when the program is lost.
//  - A new sale to 2102 (article 1 x 2) shown under the voucher's next number, lost before F2;
//    another counter stores a sale to 2102 of 1 x 5, which takes that number. Recovered in the
//    everyday start, the copy is a voucher of its own (its rows came back from no stored
//    voucher): it is numbered afresh and stored beside the other sale, which stays as stored.
//  - A correction lost (1 x 2 typed to 3): recovered while the voucher stands as the copy
//    reloaded it, it corrects it; recovered after the voucher was corrected again (to 4), it is
//    refused with the reason and nothing is stored.
//  - A sale ticked for the delivery run (Alt+R), new or corrected, lost and recovered, keeps the
//    tick: stored on the run (IDREPARTO -1) with its goods reserved, as the same sale saved at
//    once.
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QThread>

#include "platform/ui/MsgBox.h"
#include "session/FechaServidor.h"
#include "support/ControlesVentana.h"
#include "voucher/form/RepartoAMano.h"

namespace {

const char* const kFacturas = " @ParametroAdicional=ModificacionFacturas;";

QByteArray Lee(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// How a release before this one wrote the copy `copia` of this release.
enum class Version {
  SinNuevo,          // no line "NUEVO" (the release before this one, a new voucher)
  CorreccionSinVersion,  // the correction line without its version (the release before this one)
  SinCorreccion,     // no correction line at all (the release before that)
};

QByteArray ComoVersionAnterior(QByteArray copia, Version v) {
  QList<QByteArray> lineas = copia.split('\n');
  QByteArray r;
  for (QByteArray& l : lineas) {
    if (l.isEmpty()) continue;
    if (l.startsWith("NUEVO|") && v == Version::SinNuevo) continue;
    if (l.startsWith("CORRECCION|")) {
      if (v == Version::SinCorreccion) continue;
      if (v == Version::CorreccionSinVersion) {
        QList<QByteArray> campos = l.trimmed().split('|');
        while (campos.size() > 5) campos.removeLast();
        l = campos.join('|') + "\r";
      }
    }
    r += l + "\n";
  }
  return r;
}

class CopiasVersionAnterior : public qxtest::RepartoAMano {
 protected:
  // The copy at `ruta` turned into the form of release `v` and put aside at `aparte`, its time
  // `momento`: the moment of its last write (by the clock the database keeps the saves' times
  // with; the workstation's clock stands still in these cases).
  static void Aparta(const QString& ruta, Version v, const QString& aparte, const QDateTime& momento) {
    const QByteArray copia = ComoVersionAnterior(Lee(ruta), v);
    ASSERT_FALSE(copia.isEmpty());
    QFile::remove(aparte);
    {
      QFile f(aparte);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(copia);
    }
    QFile f(aparte);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(momento, QFileDevice::FileModificationTime));
    f.close();
    ASSERT_TRUE(QFile::remove(ruta));
  }
  QString Aparte() const { return ModAutoSaveCarga::CarpetaTemporal() + QStringLiteral("copia_de_la_version_anterior.txt"); }

  // The delivery run of invoice `id`: its IDREPARTO and its reservations "article quantity".
  QString Reparto(const QString& id) const {
    const QString donde = QStringLiteral(" WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(id);
    QStringList reservas;
    for (const QString& articulo :
         Filas(QStringLiteral("SELECT DISTINCT IDARTICULO FROM V_MV_RESERVAS") + donde + QStringLiteral(" ORDER BY IDARTICULO"))) {
      reservas << articulo + QLatin1Char(' ') +
                      QString::number(Numero(QStringLiteral("SELECT SUM(CANTIDAD) FROM V_MV_RESERVAS") + donde +
                                             QStringLiteral(" AND IDARTICULO = '%1'").arg(articulo.rightJustified(25))));
    }
    return QString::number(Numero(QStringLiteral("SELECT IDREPARTO FROM V_MV_CPTE") + donde)) + QStringLiteral(": ") +
           reservas.join(QStringLiteral(" ; "));
  }
};

// A new sale lost before F2, whose number another counter's sale took meanwhile: the copy, without
// the line that says it is a voucher of its own, is recovered as one, numbered afresh, and stored
// beside the other sale, which keeps its lines and its stock.
TEST_P(CopiasVersionAnterior, ANewSalesCopyWithoutItsWordIsRecoveredAsANewVoucherAndReplacesNone) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  const double stock = Stock("1");
  const long antes = DelCliente("FC");
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "2"}}));
  const QString mostrado = Clave13();
  const QString aparte = Aparte();
  const QDateTime momento = ModGlobal::FechaServidor();
  ASSERT_NO_FATAL_FAILURE(
      Reinicia(nullptr, false, [&](const QString& ruta) { Aparta(ruta, Version::SinNuevo, aparte, momento); }));
  EXPECT_FALSE(Lee(aparte).contains("NUEVO|"));

  // The other counter's sale takes the number the lost one showed.
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "5"}}));
  ASSERT_EQ(Clave13(), mostrado);
  const QString otra = GrabaYClave("FC");
  ASSERT_EQ(otra, mostrado);

  // The lost sale's copy is found at the next start, and recovered as a voucher of its own.
  ASSERT_NO_FATAL_FAILURE(Reinicia(nullptr, true, [&](const QString& ruta) { ASSERT_TRUE(QFile::rename(aparte, ruta)); }));
  EXPECT_TRUE(Ofrecida());
  EXPECT_TRUE(Rechazos().isEmpty()) << Rechazos().value(0).prompt.toStdString();
  ASSERT_EQ(Campo("CUENTA"), QStringLiteral("2102"));
  ASSERT_EQ(Lineas(), QStringList{QStringLiteral("1 2")}) << Mensajes();
  EXPECT_NE(Clave13(), otra) << "numbered afresh";
  const QString nueva = GrabaYClave("FC");
  EXPECT_NE(nueva, otra);
  EXPECT_EQ(DelCliente("FC"), antes + 2);
  EXPECT_EQ(Guardado("FC", otra), QStringLiteral("1 x 5"));
  EXPECT_EQ(Guardado("FC", nueva), QStringLiteral("1 x 2"));
  EXPECT_EQ(Texto(QStringLiteral("SELECT USUARIO FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(otra)),
            Texto(QStringLiteral("SELECT USUARIO FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(nueva)));
  EXPECT_DOUBLE_EQ(Stock("1"), stock - 7);
}

// A correction of a stored invoice (1 x 2 typed to 3) lost, its copy as the releases before wrote
// it. While the invoice stands as the copy reloaded it, the correction mode recovers the copy and
// it corrects the invoice; once the invoice was corrected again after the copy (to 4), the copy is
// refused with the reason, and nothing is stored: the invoice keeps the later correction.
TEST_P(CopiasVersionAnterior, AnOlderCorrectionsCopyCorrectsItsVoucherOnlyWhileNotSavedAgainSince) {
  const struct {
    const char* nombre;
    Version version;
    bool grabadoDespues;
  } casos[] = {
      {"the correction line without its version, the invoice as reloaded", Version::CorreccionSinVersion, false},
      {"the correction line without its version, the invoice corrected again", Version::CorreccionSinVersion, true},
      {"no correction line, the invoice corrected again", Version::SinCorreccion, true},
  };
  bool primero = true;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    OtroCaso(primero);
    ASSERT_NO_FATAL_FAILURE(Arranca());
    ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "2"}}));
    const QString id = GrabaYClave("FC");
    const long antes = DelCliente("FC");
    const double stock = Stock("1");
    const QString nombre = QStringLiteral("FC %1-%2").arg(id.left(4), id.mid(4));

    ASSERT_NO_FATAL_FAILURE(Reinicia(kFacturas));
    ASSERT_NO_FATAL_FAILURE(TecleaGuardado("FC", id));
    ASSERT_EQ(Lineas(), QStringList{QStringLiteral("1 2")}) << Mensajes();
    ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, "3"));
    const QString aparte = Aparte();
    const QDateTime momento = ModGlobal::FechaServidor();
    ASSERT_NO_FATAL_FAILURE(Reinicia(kFacturas, false, [&](const QString& ruta) { Aparta(ruta, c.version, aparte, momento); }));
    if (c.grabadoDespues) {
      // The invoice corrected again on this release, a minute after the copy was last written.
      puesto.reloj.Advance(60000);
      QThread::msleep(1100);  // the server's own clock, where it keeps its own
      ASSERT_NO_FATAL_FAILURE(TecleaGuardado("FC", id));
      ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, "4"));
      PulsaGrabar();
      ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
      ASSERT_EQ(Guardado("FC", id), QStringLiteral("1 x 4"));
      puesto.operador.Limpiar();
    }

    ASSERT_NO_FATAL_FAILURE(Reinicia(kFacturas, true, [&](const QString& ruta) { ASSERT_TRUE(QFile::rename(aparte, ruta)); }));
    EXPECT_TRUE(Ofrecida());
    if (!c.grabadoDespues) {
      EXPECT_TRUE(Rechazos().isEmpty()) << Rechazos().value(0).prompt.toStdString();
      ASSERT_EQ(Clave13(), id) << Mensajes();
      ASSERT_EQ(Lineas(), QStringList{QStringLiteral("1 3")}) << Mensajes();
      PulsaGrabar();
      ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
      EXPECT_EQ(DelCliente("FC"), antes) << "no voucher beside it";
      EXPECT_EQ(Guardado("FC", id), QStringLiteral("1 x 3"));
      EXPECT_DOUBLE_EQ(Stock("1"), stock - 1);
      continue;
    }
    const QList<ui::OperadorGuionado::Caja> rechazos = Rechazos();
    ASSERT_EQ(rechazos.size(), 1) << Mensajes();
    EXPECT_TRUE(rechazos[0].prompt.startsWith(
        QStringLiteral("La carga pendiente sin grabar no se recupero: su copia es de una version anterior del programa, "
                       "que no guardaba que version del comprobante ") +
        nombre + QStringLiteral(" corregia, y ese comprobante se grabo de nuevo el ")))
        << rechazos[0].prompt.toStdString();
    EXPECT_TRUE(rechazos[0].prompt.contains(QStringLiteral("recuperada, reemplazaria lo grabado entonces.")))
        << rechazos[0].prompt.toStdString();
    EXPECT_TRUE(Lineas().isEmpty()) << Lineas().join(QStringLiteral(" ; ")).toStdString();
    PulsaGrabar();
    EXPECT_EQ(DelCliente("FC"), antes);
    EXPECT_EQ(Guardado("FC", id), QStringLiteral("1 x 4"));
    EXPECT_DOUBLE_EQ(Stock("1"), stock - 2);
    // Not offered again.
    ASSERT_NO_FATAL_FAILURE(Reinicia(kFacturas, true));
    EXPECT_FALSE(Ofrecida()) << Mensajes();
  }
}

// A sale of 2 of article 1 and 1 of article 6 ticked for the delivery run with Alt+R, lost and
// recovered: a new one in the everyday start, the correction of a stored one (article 1 typed to
// 3) in the correction mode. The recovered voucher shows the box ticked and F2 stores it on the
// run with its goods reserved, as the same voucher saved at once.
TEST_P(CopiasVersionAnterior, ARecoveredSaleOnTheDeliveryRunKeepsTheRunAndItsReservations) {
  for (const bool correccion : {false, true}) {
    SCOPED_TRACE(correccion ? "a correction" : "a new sale");
    bool primero = !correccion;
    OtroCaso(primero);
    ASSERT_NO_FATAL_FAILURE(Arranca({{"UsaModuloRepartos", "SI"}}));
    QString id;
    if (correccion) {
      ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "2"}, {"6", "1"}}));
      if (!Caja()->isChecked()) AltR();
      ASSERT_TRUE(Caja()->isChecked());
      id = Clave13();
      ASSERT_NO_FATAL_FAILURE(GrabaConDatosReparto());
      ASSERT_EQ(Reparto(id), QStringLiteral("-1: 1 2 ; 6 1"));
      ASSERT_NO_FATAL_FAILURE(Reinicia(kFacturas));
      ASSERT_NO_FATAL_FAILURE(TecleaGuardado("FC", id));
      ASSERT_TRUE(Caja()->isChecked()) << "the reload shows the stored run";
      ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, "3"));
    } else {
      ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "2"}, {"6", "1"}}));
      if (!Caja()->isChecked()) AltR();
      ASSERT_TRUE(Caja()->isChecked());
    }
    ASSERT_NO_FATAL_FAILURE(Reinicia(correccion ? kFacturas : nullptr, true));
    EXPECT_TRUE(Ofrecida());
    EXPECT_TRUE(Rechazos().isEmpty()) << Rechazos().value(0).prompt.toStdString();
    ASSERT_EQ(Lineas(), (QStringList{correccion ? QStringLiteral("1 3") : QStringLiteral("1 2"), QStringLiteral("6 1")}))
        << Mensajes();
    EXPECT_TRUE(Caja()->isVisibleTo(w.get()));
    EXPECT_TRUE(Caja()->isChecked()) << "the copy keeps the tick";
    if (!correccion) id = Clave13();
    ASSERT_NO_FATAL_FAILURE(GrabaConDatosReparto());
    EXPECT_EQ(Reparto(id), correccion ? QStringLiteral("-1: 1 3 ; 6 1") : QStringLiteral("-1: 1 2 ; 6 1"));
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, CopiasVersionAnterior, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
