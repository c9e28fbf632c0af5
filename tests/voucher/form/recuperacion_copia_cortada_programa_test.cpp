// The copy kept against a crash cut short, as a disk or a crash in the middle of its write leaves
// it, in the program as a user starts it on the demo company and both engines: the operator types
// an invoice to 2102 with article 1 x 2, the program writes its copy and is lost; the copy is then
// cut at each byte of its last article row (and at half its bytes), and the program started
// again with the recovery answered "Sí". Each start either refuses the copy, telling the operator
// why and where it was kept aside (archived whole as it was found, no live copy left), or brings
// the line back priced and totalled as typed, which F2 then saves for its total. No start stores
// a sale at 0.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <vector>

#include "platform/ui/MsgBox.h"
#include "platform/util/Valores.h"
#include "voucher/form/DemoAMano.h"

namespace {

QByteArray Lee(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void PoneBytes(const QString& ruta, const QByteArray& bytes) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

class CopiaCortada : public qxtest::DemoAMano {
 protected:
  // The archived copies of the workstation's folder.
  QStringList Archivadas() const {
    return QDir(ModAutoSaveCarga::CarpetaTemporal()).entryList({QStringLiteral("*.asv")}, QDir::Files);
  }
  // The refusal the last start told, if it told one.
  const ui::OperadorGuionado::Caja* Rechazo() const {
    for (const auto& caja : avisosReinicio)
      if (caja.prompt.startsWith(QLatin1String("La carga pendiente sin grabar no se recupero:"))) return &caja;
    return nullptr;
  }
  // Invoices of the demo stored with no amount.
  long FacturasEnCero() const { return Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IMPORTE = 0")); }
};

TEST_P(CopiaCortada, ACopyCutShortIsRefusedAndKeptAsideOrComesBackPricedAndNoSaleAtZeroIsStored) {
  const long enCero = FacturasEnCero();
  const QString cuentaNueva = Campo("CUENTA");  // what a new voucher's account box shows
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "2"}}));
  const QString total = qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text();
  const double importe = util::TextoAImporte(total).ToDouble();
  ASSERT_GT(importe, 0) << total.toStdString();
  const QString vivo = ModAutoSaveCarga::RutaAutosave();
  const QByteArray copia = Lee(vivo);
  // The last article row: from the start of its line to the end of its line end.
  const qsizetype inicio = copia.lastIndexOf("\r\nROW|") + 2;
  ASSERT_GT(inicio, 2) << copia.toStdString();
  const qsizetype fin = copia.indexOf("\r\n", inicio) + 2;
  ASSERT_GT(fin, inicio);
  // A copy cut to half its bytes first, then every cut of the last row.
  std::vector<qsizetype> cortes{copia.size() / 2};
  for (qsizetype c = inicio; c <= fin; ++c)
    if (c != cortes.front()) cortes.push_back(c);

  int rechazadas = 0, recuperadas = 0;
  for (const qsizetype corte : cortes) {
    SCOPED_TRACE("cut at byte " + std::to_string(corte) + " of " + std::to_string(copia.size()));
    const QStringList antes = Archivadas();
    const QByteArray cortada = copia.left(corte);
    ASSERT_NO_FATAL_FAILURE(Reinicia(nullptr, true, [&](const QString& ruta) { PoneBytes(ruta, cortada); }));
    const ui::OperadorGuionado::Caja* rechazo = Rechazo();
    if (rechazo) {
      // Refused: told why and where the copy lies; kept whole as found; a new voucher on screen.
      ++rechazadas;
      QStringList nuevas = Archivadas();
      for (const QString& a : antes) nuevas.removeAll(a);
      ASSERT_EQ(nuevas.size(), 1) << nuevas.join(QLatin1Char(' ')).toStdString();
      const QString archivo = ModAutoSaveCarga::CarpetaTemporal() + nuevas[0];
      EXPECT_TRUE(nuevas[0].contains(QLatin1String("INCOMPLETA_"))) << nuevas[0].toStdString();
      EXPECT_EQ(Lee(archivo), cortada);
      EXPECT_FALSE(QFile::exists(vivo));
      EXPECT_TRUE(rechazo->prompt.contains(QLatin1String("su copia esta incompleta"))) << rechazo->prompt.toStdString();
      EXPECT_TRUE(rechazo->prompt.contains(QLatin1String("sin sus precios ni sus totales"))) << rechazo->prompt.toStdString();
      EXPECT_TRUE(rechazo->prompt.contains(QStringLiteral("La copia quedo guardada en:\r\n") + archivo + QStringLiteral("\r\n")))
          << rechazo->prompt.toStdString();
      EXPECT_EQ(rechazo->titulo, QStringLiteral("Aviso al Operador"));
      EXPECT_EQ(rechazo->estilo & 0x70, ui::vbExclamation);
      EXPECT_TRUE(Lineas().isEmpty()) << Lineas().join(QStringLiteral(" ; ")).toStdString();
      EXPECT_EQ(Campo("CUENTA"), cuentaNueva);
      if (rechazadas == 1) {
        // The kept copy chosen in "Insertar desde cargas anteriores" is refused too, told; the
        // voucher on screen and the file stay as they were.
        puesto.operador.Limpiar();
        puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("Este proceso va a tomar una carga guardada"));
        puesto.operador.ResponderArchivo(archivo);
        w->MnuImportar2_Click();
        EXPECT_EQ(puesto.operador.Pendientes(), 0);
        const QStringList dichos = puesto.operador.Mensajes();
        EXPECT_EQ(dichos.size(), 2) << Mensajes();
        EXPECT_TRUE(dichos.value(1).startsWith(QLatin1String("La carga guardada no se aplico: su copia esta incompleta"))) << Mensajes();
        EXPECT_TRUE(dichos.value(1).contains(archivo)) << Mensajes();
        EXPECT_TRUE(Lineas().isEmpty());
        EXPECT_EQ(Lee(archivo), cortada);
        puesto.operador.Limpiar();
      }
    } else {
      // Brought back: the line priced and totalled as typed, saved for its total.
      ++recuperadas;
      EXPECT_EQ(Lineas(), QStringList{QStringLiteral("1 2")}) << Mensajes();
      EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text(), total);
      const QString id = Clave13();
      puesto.operador.Limpiar();
      Graba();
      EXPECT_DOUBLE_EQ(Numero(QStringLiteral("SELECT IMPORTE FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(id)), importe)
          << id.toStdString();
    }
    EXPECT_EQ(FacturasEnCero(), enCero) << "no sale is stored at 0";
    if (HasFailure()) break;
  }
  EXPECT_GT(rechazadas, 0);
  // Cut after its last row's line end, the copy holds every row whole: the line comes back priced.
  EXPECT_GE(recuperadas, 1);
}

INSTANTIATE_TEST_SUITE_P(Motores, CopiaCortada, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
