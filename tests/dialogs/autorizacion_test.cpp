// The supervisor approval dialog on the demo company, on both engines, driven with real keys:
// requests sent once per line, answers read from what a second connection (the approver outside
// the system) wrote, the manual approval by the supervisor's ID and the answer to the challenge,
// refused for a wrong answer or an unknown supervisor; and the dialog as the save reaches it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "data/DB_Dll.h"
#include "dialogs/DialogoDemo.h"
#include "dialogs/widgets/Servicios.h"
#include "dialogs/widgets/frmClaveAutorizacion.h"
#include "platform/ui/widgets/ListView.h"
#include "session/Autorizacion.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/Puesto.h"
#include "support/PuestoDemo.h"
#include "voucher/form/ProgramaDemo.h"

namespace {

using Col = dialogs::frmClaveAutorizacion::Columna;

const QString kVoucher = QStringLiteral("000100003421A");

class Autorizacion : public qxtest::DialogoDemo<dialogs::frmClaveAutorizacion> {
 protected:
  void SetUp() override {
    DialogoDemo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ModGlobal::Estado().Instalacion.ClaveAutorizacion = QStringLiteral("4821");
    Abre();
    dlg->TC = QStringLiteral("FC");
    dlg->idcomprobante = kVoucher;
    // The credit exceeded and a line's markup below the base, as the save lists them.
    dlg->AgregaLinea({QStringLiteral("NO"), QStringLiteral("15/06/2026 10:30:00"), QStringLiteral("02"),
                      QStringLiteral("CREDITO EXCEDIDO"), QStringLiteral("FC"), kVoucher, {}, {}, {}, {}});
    dlg->AgregaLinea({QStringLiteral("NO"), QStringLiteral("15/06/2026 10:30:00"), QStringLiteral("01"),
                      QStringLiteral("MARKUP INFERIOR AL BASE"), QStringLiteral("FC"), kVoucher, QStringLiteral("12345"),
                      QStringLiteral("QUESO CREMOSO POR KG"), {}, {}});
  }

  // The operator presses a button with the space bar.
  void Pulsa(QPushButton* boton) {
    boton->setFocus();
    QApplication::processEvents();
    qxtest::Pulsa(Qt::Key_Space, QStringLiteral(" "));
  }
  // The three key boxes typed, Enter after each (the last Enter accepts).
  void Clave(const QString& id, const QString& respuesta) {
    dlg->txtFields[0]->setFocus();
    QApplication::processEvents();
    for (const QString& texto : {id, respuesta.section(QLatin1Char('-'), 0, 0), respuesta.section(QLatin1Char('-'), 1, 1)}) {
      qobject_cast<QLineEdit*>(QApplication::focusWidget())->selectAll();
      qxtest::Escribe(texto);
    }
  }
  QString Respuesta() const { return ModGlobal::CalculaClaveAutorizacion(dlg->Desafio1, dlg->Desafio2); }
  long Filas(const QString& condicion = QString()) const {
    return qxtest::CuentaDe(*base, QStringLiteral("SELECT COUNT(*) FROM MA_CLAVEPIN WHERE TC = 'FC' AND IDCOMPROBANTE = '") +
                                       kVoucher + QStringLiteral("'") + condicion);
  }
  QString Dato(const QString& columna, const QString& motivo) const {
    return qxtest::TextoDe(*base, QStringLiteral("SELECT ") + columna + QStringLiteral(" FROM MA_CLAVEPIN WHERE IDCOMPROBANTE = '") +
                                      kVoucher + QStringLiteral("' AND MOTIVO = '") + motivo + QStringLiteral("'"));
  }
};

TEST_P(Autorizacion, RequestsGoOnceAndTheApproversAnswersAreReadFromTheDatabase) {
  EXPECT_TRUE(dlg->lblPIN->text().startsWith(QStringLiteral("PIN: ")));
  EXPECT_GE(dlg->Desafio1.toInt(), 1000);
  EXPECT_LE(dlg->Desafio2.toInt(), 9999);
  // Read before anything was sent: nothing found, nothing authorised.
  Pulsa(dlg->CmdLeer);
  EXPECT_FALSE(dlg->TodoAutorizado);
  EXPECT_EQ(dlg->Lvw->Celda(1, Col::kAutorizado), QStringLiteral("NO"));
  for (int vez = 0; vez < 2; ++vez) {
    Pulsa(dlg->cmdEnviar);
    EXPECT_EQ(puesto.operador.Ultima().prompt, QStringLiteral("Solicitud de Autorizacion enviada...!"));
    EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Atencion!"));
    EXPECT_EQ(Filas(), 2) << "sent " << vez + 1 << " times";
  }
  EXPECT_EQ(Dato(QStringLiteral("IDARTICULO"), QStringLiteral("01")), QStringLiteral("12345"));
  EXPECT_EQ(qxtest::CuentaDe(*base, QStringLiteral("SELECT COUNT(*) FROM MA_CLAVEPIN WHERE IDCOMPROBANTE = '") + kVoucher +
                                        QStringLiteral("' AND MOTIVO = '01' AND IDARTICULO = '") +
                                        QString(20, QLatin1Char(' ')) + QStringLiteral("12345'")),
            1);
  EXPECT_EQ(Dato(QStringLiteral("MENSAJE_1"), QStringLiteral("01")), QStringLiteral("12345 QUESO CREMOSO POR KG FC"));
  EXPECT_EQ(Dato(QStringLiteral("FECHASOLICITUD"), QStringLiteral("02")), QStringLiteral("15/06/26"));
  EXPECT_EQ(Dato(QStringLiteral("HORASOLICITUD"), QStringLiteral("02")), QStringLiteral("10:30"));
  EXPECT_EQ(Filas(QStringLiteral(" AND AUTORIZADO = 0")), 2);

  // The approver outside the system answers on its own connection: one yes, one something else.
  base->Ejecutar(QStringLiteral("UPDATE MA_CLAVEPIN SET AUTORIZADO = 1, USUARIO = 'GERENTE' WHERE MOTIVO = '02'"));
  base->Ejecutar(QStringLiteral("UPDATE MA_CLAVEPIN SET AUTORIZADO = 2, USUARIO = 'GERENTE' WHERE MOTIVO = '01'"));
  Pulsa(dlg->CmdLeer);
  EXPECT_EQ(dlg->Lvw->Celda(1, Col::kAutorizado), QStringLiteral("SI"));
  EXPECT_EQ(dlg->Lvw->Celda(1, Col::kResponsable), QStringLiteral("GERENTE"));
  EXPECT_EQ(dlg->Lvw->Celda(2, Col::kAutorizado), QStringLiteral("NO"));
  EXPECT_FALSE(dlg->TodoAutorizado);
  // Accepting then needs the key: empty boxes are refused and the dialog stays.
  Pulsa(dlg->lblAceptar);
  EXPECT_EQ(puesto.operador.Ultima().prompt, QStringLiteral("Error en la Clave o faltan autorizaciones"));
  EXPECT_FALSE(dlg->OK);
  EXPECT_TRUE(dlg->isVisible());

  // Both answered yes: accepting closes at once and changes no row.
  base->Ejecutar(QStringLiteral("UPDATE MA_CLAVEPIN SET AUTORIZADO = 1, USUARIO = 'JEFE' WHERE MOTIVO = '01'"));
  Pulsa(dlg->CmdLeer);
  EXPECT_TRUE(dlg->TodoAutorizado);
  EXPECT_EQ(dlg->Lvw->Celda(2, Col::kResponsable), QStringLiteral("JEFE"));
  puesto.operador.Limpiar();
  Pulsa(dlg->lblAceptar);
  EXPECT_TRUE(dlg->OK);
  EXPECT_FALSE(dlg->isVisible());
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
  EXPECT_EQ(Filas(QStringLiteral(" AND MENSAJE_2 IS NULL AND USUARIO IN ('GERENTE', 'JEFE')")), 2);
}

TEST_P(Autorizacion, TheManualKeyNeedsAKnownSupervisorAndTheChallengesAnswer) {
  // Only the credit request was sent.
  base->Ejecutar(QStringLiteral("INSERT INTO MA_CLAVEPIN (TC, IDCOMPROBANTE, IDARTICULO, MOTIVO, AUTORIZADO, USUARIO) VALUES "
                                "('FC', '") + kVoucher + QStringLiteral("', '', '02', 1, 'GERENTE')"));
  const QString buena = Respuesta();
  ASSERT_EQ(buena.size(), 9);
  const QString mala = buena.left(8) + (buena.endsWith(QLatin1Char('0')) ? QStringLiteral("1") : QStringLiteral("0"));
  const struct {
    const char* caso;
    QString id, respuesta;
  } rechazos[] = {
      {"wrong answer", QStringLiteral("3421"), mala},
      {"unknown supervisor", QStringLiteral("9999"), buena},
      {"no supervisor", QString(), buena},
      {"empty boxes", QString(), QStringLiteral("-")},
  };
  for (const auto& r : rechazos) {
    SCOPED_TRACE(r.caso);
    puesto.operador.Limpiar();
    Clave(r.id, r.respuesta);
    EXPECT_EQ(puesto.operador.Mensajes(), QStringList{QStringLiteral("Error en la Clave o faltan autorizaciones")});
    EXPECT_EQ(dlg->EstadoClave, 3);
    EXPECT_FALSE(dlg->OK);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(Filas(QStringLiteral(" AND MENSAJE_2 = 'AUTORIZACION MANUAL'")), 0);
  }
  // The demo's administrator, 3421, with the answer: every request of the voucher approved.
  puesto.operador.Limpiar();
  Clave(QStringLiteral("3421"), buena.toLower());
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty());
  EXPECT_TRUE(dlg->OK);
  EXPECT_FALSE(dlg->isVisible());
  EXPECT_EQ(Dato(QStringLiteral("USUARIO"), QStringLiteral("02")), QStringLiteral("ADMINISTRADOR"));
  EXPECT_EQ(Dato(QStringLiteral("MENSAJE_2"), QStringLiteral("02")), QStringLiteral("AUTORIZACION MANUAL"));
  EXPECT_EQ(Dato(QStringLiteral("FECHA"), QStringLiteral("02")), QStringLiteral("15/06/26"));
  EXPECT_EQ(Dato(QStringLiteral("HORA"), QStringLiteral("02")), QStringLiteral("10:30"));
  // The line never sent has no row, and reads "NO".
  EXPECT_EQ(Filas(), 1);
  EXPECT_EQ(dlg->Lvw->Celda(1, Col::kAutorizado), QStringLiteral("SI"));
  EXPECT_EQ(dlg->Lvw->Celda(2, Col::kAutorizado), QStringLiteral("NO"));
}

// The dialog as the save shows it: the request rows fill its list; they come back with the
// answers read, and the result is whether it was approved.
TEST_P(Autorizacion, TheSaveShowsItOnItsRequestRowsAndGetsTheAnswersBack) {
  dlg->hide();
  std::vector<voucher::FilaAutorizacion> filas(1);
  filas[0].Clave = QStringLiteral("A1");
  filas[0].Autorizado = QStringLiteral("NO");
  filas[0].Motivo = QStringLiteral("00");
  filas[0].Mensaje = QStringLiteral("STOCK BAJO EL MINIMO");
  filas[0].TC = QStringLiteral("FC");
  filas[0].IdComprobante = kVoucher;
  filas[0].Articulo = QStringLiteral("1");
  for (const bool apruebaFuera : {false, true}) {
    SCOPED_TRACE(apruebaFuera);
    int mostrado = 0;
    puesto.operador.GuionModal(QStringLiteral("frmClaveAutorizacion"), [&](QObject* v) {
      auto* d = static_cast<dialogs::frmClaveAutorizacion*>(v);
      ++mostrado;
      EXPECT_EQ(d->TC, QStringLiteral("FC"));
      EXPECT_EQ(d->Lvw->CantidadFilas(), 1);
      EXPECT_EQ(d->Lvw->Celda(1, Col::kArticulo), QStringLiteral("1"));
      d->show();
      QApplication::setActiveWindow(d);
      QApplication::processEvents();
      Pulsa(d->cmdEnviar);
      if (apruebaFuera) base->Ejecutar(QStringLiteral("UPDATE MA_CLAVEPIN SET AUTORIZADO = 1, USUARIO = 'GERENTE'"));
      Pulsa(d->CmdLeer);
      Pulsa(d->lblAceptar);
      if (d->isVisible()) d->reject();  // the close box after a refusal
      return 0;
    });
    dialogs::AutorizacionDialogo servicio;
    EXPECT_EQ(servicio.FrmClaveAutorizacion(QStringLiteral("FC"), kVoucher, filas), apruebaFuera);
    EXPECT_EQ(mostrado, 1);
    EXPECT_EQ(filas[0].Autorizado, apruebaFuera ? QStringLiteral("SI") : QStringLiteral("NO"));
    EXPECT_EQ(filas[0].Responsable, apruebaFuera ? QStringLiteral("GERENTE") : QString());
    EXPECT_EQ(Filas(), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, Autorizacion, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
