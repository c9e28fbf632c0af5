// The program on the demo company: an invoice saved by hand under its type's mail rule without
// confirmation, whose mail the server refuses (the message after DATA, its only recipient) or
// cannot be trusted with (a certificate signed by itself), or no server on the port at all. The invoice stays saved; the operator
// is told that it was saved and that its mail to the address did not go, with the server's answer
// or what went wrong; the mail log keeps the same.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <QTemporaryDir>
#include <functional>

#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "support/CorreoLocal.h"
#include "support/EscuchaLocal.h"
#include "support/FallosRedPrueba.h"
#include "support/Support.h"
#include "voucher/form/DemoAMano.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

class CorreoPosterior : public qxtest::DemoAMano {
 protected:
  void SetUp() override {
    DemoAMano::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    correo = std::make_unique<qxtest::CorreoLocal>();
    base->Ejecutar(QStringLiteral("UPDATE V_MA_EMAIL SET BAJA = 0, SINCONFIRMACION = 1 WHERE ID = 3751"));
  }
  // The company's outgoing server replaced by one of these options, or by none: the port then
  // one nobody listens on.
  void Servidor(const qxtest::OpcionesSmtp& o, bool ninguno) {
    correo->smtp = std::make_unique<qxtest::ServidorSmtp>(o);
    int puerto = correo->smtp->puerto();
    if (ninguno) {
      correo->smtp.reset();
      puerto = qxtest::ClosedLocalPort();
    }
    ModGlobal::GrabaCfg(QStringLiteral("email_puerto"), vb::Variant(QString::number(puerto)));
  }

  std::unique_ptr<qxtest::CorreoLocal> correo;
  QTemporaryDir dirPropio;
};

TEST_P(CorreoPosterior, ARefusedMailLeavesTheInvoiceSavedAndTellsTheOperatorTheServersAnswer) {
  const auto autofirmada = qxtest::AutoridadAutofirmada(dirPropio.path());
  const QString direccion = QStringLiteral("compras@laespiga.com.ar");  // the customer's, taken into the voucher
  const struct {
    const char* caso;
    std::function<void(qxtest::OpcionesSmtp&)> arma;
    bool sinServidor;
    const char* motivo;  // the beginning of what the operator reads after the voucher's line
  } casos[] = {
      {"the message refused after DATA", [](qxtest::OpcionesSmtp& o) { o.rechazaDatos = true; }, false,
       "El servidor de correo rechazo el mensaje: 554 Message refused"},
      {"its only recipient refused", [&](qxtest::OpcionesSmtp& o) { o.rechazaDestinatarios = {direccion}; }, false,
       "El servidor de correo rechazo la direccion compras@laespiga.com.ar: 550 No such user"},
      {"a certificate signed by itself", [&](qxtest::OpcionesSmtp& o) { o.autoridad = autofirmada.get(); }, false,
       "El certificado del servidor no es de confianza: no se envio nada. (Detalle: SSL certificate problem: "
       "self-signed certificate"},
      {"no server on the port", [](qxtest::OpcionesSmtp&) {}, true,
       "No se pudo conectar con el servidor: no responde o no acepta conexiones. (Detalle: Failed to connect"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    qxtest::OpcionesSmtp o;
    o.autoridad = correo->ca.get();
    c.arma(o);
    ASSERT_NO_FATAL_FAILURE(Servidor(o, c.sinServidor));
    ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "1"}}));
    const QString id = Campo("SUCURSAL") + Campo("NUMERO") + Campo("LETRA");
    const QString numero = Campo("SUCURSAL") + QStringLiteral("-") + Campo("NUMERO") + Campo("LETRA");
    PulsaGrabar();
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();

    // The invoice is in the database.
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(id)), 1);
    // One box: the voucher saved, its mail to the address not sent, and why.
    ASSERT_EQ(puesto.operador.Mensajes().size(), 1) << Mensajes();
    const QString aviso = puesto.operador.Mensajes()[0];
    const QString primera = QStringLiteral("El comprobante FC %1 se grabo, pero su e-mail a %2 no se envio.\r\n").arg(numero, direccion);
    EXPECT_THAT(aviso.toStdString(), StartsWith(primera.toStdString()));
    EXPECT_THAT(aviso.mid(primera.size()).toStdString(), StartsWith(c.motivo));
    EXPECT_THAT(aviso.toStdString(), Not(HasSubstr("No se ha podido autenticar")));
    EXPECT_THAT(aviso.toStdString(), Not(HasSubstr("verifique la configuracion de la cuenta")));
    if (correo->smtp) {
      EXPECT_TRUE(correo->smtp->Mensajes().empty());
      // No password went to a server that could not be trusted.
      if (o.autoridad == autofirmada.get()) {
        EXPECT_TRUE(correo->smtp->Autenticaciones().empty());
      }
    }

    // The mail log holds the same answer.
    const QString donde = QStringLiteral(" FROM v_ma_emailmov WHERE idcomprobante = '%1'").arg(id);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*)") + donde), 1);
    EXPECT_THAT(Texto(QStringLiteral("SELECT status") + donde).toStdString(),
                StartsWith(std::string("ERROR AL ENVIAR: ") + c.motivo));
    EXPECT_EQ(Texto(QStringLiteral("SELECT Para") + donde), direccion);
    puesto.operador.Limpiar();
  }
}

TEST_P(CorreoPosterior, AMailSentFromTheReviewWindowThatTheServerRefusesTellsItsAnswerOnce) {
  base->Ejecutar(QStringLiteral("UPDATE V_MA_EMAIL SET SINCONFIRMACION = 0 WHERE ID = 3751"));
  qxtest::OpcionesSmtp o;
  o.autoridad = correo->ca.get();
  o.rechazaDatos = true;
  ASSERT_NO_FATAL_FAILURE(Servidor(o, false));
  // The operator sends from the sending window with F2.
  puesto.operador.GuionModal(QStringLiteral("FrmEnviar"), [](QObject* v) {
    auto* d = static_cast<QDialog*>(v);
    d->show();
    QApplication::setActiveWindow(d);
    QApplication::processEvents();
    qxtest::Pulsa(Qt::Key_F2);
    return 0;
  });
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "1"}}));
  const QString id = Campo("SUCURSAL") + Campo("NUMERO") + Campo("LETRA");
  PulsaGrabar();
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(id)), 1);
  const QString motivo = QStringLiteral("El servidor de correo rechazo el mensaje: 554 Message refused");
  EXPECT_EQ(puesto.operador.Mensajes(), QStringList{QStringLiteral("El envio del Email fallo por las posibles razones:: \r\n") + motivo})
      << Mensajes();
  EXPECT_EQ(Texto(QStringLiteral("SELECT status FROM v_ma_emailmov WHERE idcomprobante = '%1'").arg(id)),
            QStringLiteral("ERROR AL ENVIAR: ") + motivo);
}

INSTANTIATE_TEST_SUITE_P(Motores, CorreoPosterior, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
