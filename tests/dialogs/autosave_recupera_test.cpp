// The unsaved voucher of the running program taken up again after the program died: an invoice
// typed with real keys at scanner speed (the clock stands still, so every key comes within the
// same second), the window then destroyed without its close (as a killed program leaves it), the
// program started again on the same workstation and the recovery answered Yes. The autosave file
// holds every value confirmed with its Enter, and the recovered voucher comes back ready: its
// header accepted, its lines and totals shown, the side bar's commands enabled.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTabBar>

#include "controls/widgets/UtilTql.h"
#include "support/ControlesVentana.h"
#include "dialogs/FacturaTecleada.h"
#include "dialogs/ModAutoSaveCarga.h"
#include "platform/shell/Shell.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/util/Valores.h"
#include "session/widgets/BarraEstado.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/ProgramaDemo.h"

namespace {

namespace Col = ::ColArticulos;

// The rows of the live file as it lies on disk: of each, its article code and quantity.
struct Fila {
  QString codigo, cantidad;
};

QList<Fila> FilasDelArchivo(const QString& ruta, QString* cuenta = nullptr) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QList<Fila> filas;
  const QList<QByteArray> lineas = f.readAll().split('\n');
  for (const QByteArray& l : lineas) {
    const QStringList campos = ModAutoSaveCarga::PartirLinea(QString::fromLatin1(l.trimmed()));
    if (campos.value(0) == QLatin1String("CAB") && cuenta) *cuenta = campos.value(1);
    if (campos.value(0) == QLatin1String("ROW"))
      filas << Fila{campos.value(1 + Col::Codigo).trimmed(), campos.value(1 + Col::Cantidad).trimmed()};
  }
  return filas;
}

class RecuperaAutosave : public qxtest::ProgramaDemo {
 protected:
  QString Vivo() const { return ModAutoSaveCarga::RutaAutosave(); }

  // An invoice to the demo's account 2102 typed as the operator types it: the type, the account,
  // Enter through the header, then each article code and its quantity, each with its Enter.
  void TecleaFactura(std::initializer_list<std::pair<const char*, const char*>> lineas) {
    QApplication::setActiveWindow(w.get());
    ASSERT_NO_FATAL_FAILURE(qxtest::TecleaCabeceraFactura(*w)) << Mensajes();
    for (const auto& [codigo, cantidad] : lineas) {
      qxtest::Escribe(QString::fromLatin1(codigo));
      qxtest::Escribe(QString::fromLatin1(cantidad));
    }
  }

  // The program ended without its close road: the window goes as a killed process leaves it.
  void Muere() {
    carpeta = ModAutoSaveCarga::CarpetaTemporal();
    w->hide();
    w.reset();
  }

  // Started again on this workstation, the recovery question answered `respuesta`.
  void Reinicia(int respuesta) {
    shell::Services::Actual().folders().SetOverride(shell::Folder::Temp, carpeta);
    puesto.operador.Limpiar();
    puesto.operador.SetResponderMsgBox([respuesta](const ui::OperadorGuionado::Caja& caja) -> int {
      if (caja.prompt.startsWith(QLatin1String("Hay una carga pendiente sin grabar."))) return respuesta;
      return caja.botonPredeterminado == 2 ? ui::vbNo : ui::vbOK;
    });
    app::RegistraServicios();
    w = qxtest::IniciaProgramaDemo(*base);
    ASSERT_TRUE(w) << Mensajes();
    EXPECT_TRUE(puesto.operador.Mensajes().contains(QStringLiteral("Hay una carga pendiente sin grabar.\r\nDesea recuperarla?")))
        << Mensajes();
    puesto.operador.SetResponderMsgBox(nullptr);
  }

  // A click of the operator on an item of the side bar.
  void ClickBarra(const char* tag) {
    controls::UtilTql& barra = *qxtest::Control<controls::UtilTql>(*w, QStringLiteral("UtilTql1"));
    for (int i = 0; i < barra.ItemCount(); ++i) {
      if (barra.Item(i).Tag != QLatin1String(tag)) continue;
      const QPoint p = controls::UtilTql::Pixeles(barra.Vistas()[static_cast<size_t>(i)].cara).center();
      Click(&barra, p);
      return;
    }
    ADD_FAILURE() << "no item " << tag;
  }
  static void Click(QWidget* destino, const QPoint& p) {
    QMouseEvent pulsa(QEvent::MouseButtonPress, p, destino->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(destino, &pulsa);
    QMouseEvent suelta(QEvent::MouseButtonRelease, p, destino->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(destino, &suelta);
    QApplication::processEvents();
  }
  // The loads "Insertar desde cargas anteriores" offers: the files of its folder that its first
  // filter takes (the operator cancels the chooser).
  QStringList CargasOfrecidas() {
    puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("Este proceso va a tomar una carga guardada"));
    puesto.operador.ResponderArchivo(QString());
    w->MnuImportar2_Click();
    const auto abiertos = puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::Abrir);
    if (abiertos.empty()) {
      ADD_FAILURE() << "no file chooser " << Mensajes();
      return {};
    }
    const ui::OperadorGuionado::Caja& c = abiertos.back();
    const QString patron = c.filtro.section(QLatin1Char('|'), 1, 1);
    return QDir(c.carpeta).entryList({patron}, QDir::Files, QDir::Name);
  }

  QString carpeta;  // the workstation's temporary folder of the run that died
};

// The names the archive gives on the test's clock (15/06/2026 10:30): the stamp, "_", the reason
// (`motivo`, a regular expression), the database name as file names carry it (an SQLite database
// is named by its path) and the program.
QRegularExpression Archivado(const qxtest::BaseTemporal& base, const QString& motivo) {
  const QString nombre = base.base().trimmed().replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char(' '), QLatin1Char('_'));
  return QRegularExpression(QStringLiteral("^2026_06_15__10-30__") + motivo + QRegularExpression::escape(nombre) +
                            QStringLiteral("_QX_CARGAVTA(_\\d+)?\\.asv$"));
}

TEST_P(RecuperaAutosave, EveryConfirmedValueIsInTheFileAndTheRecoveredVoucherComesBackReady) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  puesto.operador.Limpiar();
  ASSERT_NO_FATAL_FAILURE(TecleaFactura({{"12345", "1"}, {"52", "3"}}));
  const ui::FlexGrid& g = *w->MSFlexGrid2;
  ASSERT_EQ(vb::Trim(g.TextMatrix(2, Col::Codigo)), QStringLiteral("52")) << Mensajes();
  ASSERT_EQ(util::TextoANumero(g.TextMatrix(2, Col::Cantidad)), 3);
  const QString total = qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text();
  ASSERT_EQ(qxtest::Control<session::BarraEstado>(*w, QStringLiteral("StatB"))->TextoPanel(2).simplified(), QStringLiteral("Items: 2"));

  // The file as it stands when the program dies holds both lines with their quantities.
  QString cuenta;
  const QList<Fila> filas = FilasDelArchivo(Vivo(), &cuenta);
  EXPECT_EQ(cuenta, QStringLiteral("2102"));
  ASSERT_GE(filas.size(), 2);
  EXPECT_EQ(filas[0].codigo, QStringLiteral("12345"));
  EXPECT_EQ(util::TextoANumero(filas[0].cantidad), 1);
  EXPECT_EQ(filas[1].codigo, QStringLiteral("52"));
  EXPECT_EQ(util::TextoANumero(filas[1].cantidad), 3);
  const QString vivo = Vivo();

  ASSERT_NO_FATAL_FAILURE(Muere());
  ASSERT_TRUE(QFile::exists(vivo)) << "nothing archived it";
  ASSERT_NO_FATAL_FAILURE(Reinicia(ui::vbYes));

  // The voucher as it was typed.
  const ui::FlexGrid& r = *w->MSFlexGrid2;
  EXPECT_EQ(Campo("CUENTA"), QStringLiteral("2102"));
  EXPECT_EQ(Campo("Nombre"), QStringLiteral("PANADERIA LA ESPIGA S.R.L."));
  EXPECT_EQ(vb::Trim(r.TextMatrix(1, Col::Codigo)), QStringLiteral("12345"));
  EXPECT_EQ(util::TextoANumero(r.TextMatrix(1, Col::Cantidad)), 1);
  EXPECT_EQ(vb::Trim(r.TextMatrix(2, Col::Codigo)), QStringLiteral("52"));
  EXPECT_EQ(util::TextoANumero(r.TextMatrix(2, Col::Cantidad)), 3);
  // Ready: totals, items, the header accepted, the side bar's commands.
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text(), total);
  EXPECT_EQ(qxtest::Control<session::BarraEstado>(*w, QStringLiteral("StatB"))->TextoPanel(2).simplified(), QStringLiteral("Items: 2"));
  EXPECT_TRUE(qxtest::Control<controls::UtilTql>(*w, QStringLiteral("UtilTql1"))->GrabarEnabled());
  EXPECT_TRUE(qxtest::Control<controls::UtilTql>(*w, QStringLiteral("UtilTql1"))->CancelarEnabled());
  EXPECT_TRUE(qxtest::Control<controls::UtilTql>(*w, QStringLiteral("UtilTql1"))->ConsultaEnabled());
  EXPECT_TRUE(w->CampoEncabezado(QStringLiteral("Nombre"))->isEnabled()) << "the header is accepted";
  EXPECT_TRUE(w->CampoEncabezado(QStringLiteral("Fecha"))->isEnabled());
  EXPECT_EQ(puesto.operador.Mensajes().size(), 1) << Mensajes();
  // The lines' tab shown, the cursor on the row of the next line.
  EXPECT_EQ(qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->Tab(), 1);
  EXPECT_EQ(QApplication::focusWidget(), qxtest::Control<ui::FlexGridView>(*w, QStringLiteral("MSFlexGrid2")));
  EXPECT_EQ(r.Row(), 3);

  // The operator goes on: a third line typed, the tabs answering the mouse, and the voucher saved
  // with its three lines; only the saved one is archived under its key.
  qxtest::Escribe(QStringLiteral("1"));
  qxtest::Escribe(QStringLiteral("2"));
  ASSERT_EQ(vb::Trim(r.TextMatrix(3, Col::Codigo)), QStringLiteral("1")) << Mensajes();
  QTabBar* pestanas = qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->tabBar();
  Click(pestanas, pestanas->tabRect(0).center());
  EXPECT_EQ(qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->Tab(), 0);
  Click(pestanas, pestanas->tabRect(1).center());
  EXPECT_EQ(qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->Tab(), 1);
  const long antes = Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE"));
  const long lineasAntes = Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS"));
  GrabaConF2();
  ASSERT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE")), antes + 1) << Mensajes();
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS")), lineasAntes + 3);
  EXPECT_FALSE(QFile::exists(vivo));
  const QStringList archivos = QDir(carpeta).entryList({QStringLiteral("*.asv")}, QDir::Files);
  ASSERT_EQ(archivos.size(), 1);
  EXPECT_TRUE(Archivado(*base, QStringLiteral("FC_\\d{4}-\\d{8}A_")).match(archivos[0]).hasMatch()) << archivos[0].toStdString();
}

// An unsaved voucher left by the window's close box (which cancels it, after asking) or by the
// side bar's Cancelar is archived without a reason: its name carries no voucher key, and the
// loads that "Insertar desde cargas anteriores" offers hold no invoice that was never saved.
TEST_P(RecuperaAutosave, AnUnsavedVoucherLeftIsArchivedWithoutAVoucherKey) {
  ASSERT_NO_FATAL_FAILURE(Arranca());
  carpeta = ModAutoSaveCarga::CarpetaTemporal();
  const struct {
    const char* que;
    bool cierre;
  } casos[] = {{"the close box", true}, {"the side bar's Cancelar", false}};
  int archivados = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    if (archivados > 0) {  // each case on a program started afresh
      w->hide();
      w.reset();
      puesto.operador.Limpiar();
      ASSERT_NO_FATAL_FAILURE(Inicia());
    }
    puesto.operador.Limpiar();
    ASSERT_NO_FATAL_FAILURE(TecleaFactura({{"12345", "1"}}));
    ASSERT_TRUE(QFile::exists(Vivo()));
    puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("Realmente desea abandonar la carga de datos?"));
    if (c.cierre) {
      w->close();
      QApplication::processEvents();
    } else {
      ClickBarra("CANCELAR");
    }
    EXPECT_EQ(puesto.operador.Pendientes(), 0) << Mensajes();
    EXPECT_TRUE(w->isVisible()) << "a new voucher";
    EXPECT_FALSE(QFile::exists(Vivo()));
    const QStringList archivos = QDir(carpeta).entryList({QStringLiteral("*.asv")}, QDir::Files, QDir::Name);
    ASSERT_EQ(archivos.size(), ++archivados) << archivos.join(QLatin1Char(' ')).toStdString();
    for (const QString& a : archivos) EXPECT_TRUE(Archivado(*base, QString()).match(a).hasMatch()) << a.toStdString();
  }
  puesto.operador.Limpiar();
  const QStringList ofrecidas = CargasOfrecidas();
  EXPECT_EQ(ofrecidas.size(), 2) << ofrecidas.join(QLatin1Char(' ')).toStdString();
  for (const QString& o : ofrecidas) EXPECT_FALSE(o.contains(QLatin1String("FC_"))) << o.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Motores, RecuperaAutosave, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
