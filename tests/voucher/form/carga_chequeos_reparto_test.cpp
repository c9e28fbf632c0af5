// The checks of deliveries, delivery notes and orders in the program as a user starts it, on the
// demo company and both engines: the delivery typed into a delivery note's delivery box, the
// delivery note applied in the header that goes out by the delivery module, the articles typed
// of an invoice of a delivery note or of an order, what a voucher still has to deliver, and a
// stored order whose number is typed again.
#include <gmock/gmock.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "controls/widgets/UtilTql.h"
#include "support/ControlesVentana.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/CargaChequeos.h"
#include "voucher/form/DemoAMano.h"
#include "voucher/form/widgets/cargas/PreguntasCargaVentana.h"
#include "voucher/load/ChequeosComprobante.h"

namespace {

namespace A = ColArticulos;

// The voucher's checks over the window's voucher, answered by the window.
voucher::ChequeosComprobante ChequeosDe(voucher::FrmMvVentas& w) {
  return voucher::ChequeosComprobante(w.Cpte(), std::make_unique<voucher::PreguntasCargaVentana>(w));
}

class ChequeoReparto : public qxtest::DemoAMano {
 protected:
  void SetUp() override {
    ProgramaDemo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(Arranca({{"PideNroReparto", "SI"}}));
    puesto.operador.Limpiar();
  }
  // The applied voucher of the header, as the loading of a source leaves it.
  void Aplicado(const char* tipo, const QString& clave) {
    qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->setText(QString::fromLatin1(tipo));
    w->PoneCampo(QStringLiteral("AP_SUCURSAL"), clave.mid(0, 4));
    w->PoneCampo(QStringLiteral("AP_NUMERO"), clave.mid(4, 8));
    w->PoneCampo(QStringLiteral("AP_LETRA"), clave.mid(12, 1));
    w->Comprobante.CargadoDesdeOrigen = true;
  }
  // The code of a row validated as the whole-voucher check validates it (the code cell of a
  // loaded voucher is not open to typing): the cell editor takes the column and the text, then
  // the field validation runs on it.
  void ValidaCodigo(int fila, const QString& codigo) {
    ui::FlexGrid& g = *w->MSFlexGrid2;
    if (g.Rows() <= fila) g.SetRows(fila + 1);
    g.SetRow(fila);
    g.SetCol(A::Codigo);
    w->gCmnCpte().TextPropiedades(w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))), A::Codigo);
    qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))->setText(codigo);
    w->CampoValida(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2")));
  }
};

TEST_P(ChequeoReparto, TheDeliveryTypedMustBeAnOpenOne) {
  ASSERT_NO_FATAL_FAILURE(TipoYCuenta("RM", "2101"));
  ASSERT_TRUE(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtReparto"))->isVisible());
  struct Caso {
    const char* referencia;
    const char* mensaje;  // "" accepted
    int idReparto;        // the delivery id the voucher keeps
  } casos[] = {
      {"000900000001X", "", 0},
      {"000900000002X", "El reparto informado es inexistente o se encuentra finalizado!!!", 7},
      {"000900000077X", "El reparto informado es inexistente o se encuentra finalizado!!!", 7},
      {"", "", 7},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.referencia);
    w->Cabecera.IdReparto = 7;
    puesto.operador.Limpiar();
    ASSERT_NO_FATAL_FAILURE(qxtest::EscribeEnCaja(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtReparto")), QString::fromLatin1(c.referencia)));
    if (*c.mensaje) {
      EXPECT_THAT(Mensajes(), ::testing::HasSubstr(c.mensaje));
    } else {
      EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
    }
    EXPECT_EQ(w->Cabecera.IdReparto, c.idReparto);
  }
}

TEST_P(ChequeoReparto, TheAppliedDeliveryNoteGoesOutByTheDeliveryModuleWhenSavedWithTheBoxTicked) {
  ASSERT_NO_FATAL_FAILURE(TipoYCuenta("FC", "2101"));
  struct Caso {
    const char* nombre;
    QString clave;
    const char* idReparto;  // the note's stored IDREPARTO set first; nullptr: as the demo holds it
    bool enReparto;
  } casos[] = {
      {"none applied", QString(), nullptr, false},
      {"no such note", QStringLiteral("000900000099R"), nullptr, false},
      {"saved with the delivery box", QStringLiteral("000900000021R"), nullptr, true},
      {"delivered over the counter", QStringLiteral("000900000001R"), nullptr, false},
      {"its second marker", QStringLiteral("000900000021R"), "-2", true},
      {"a delivery id", QStringLiteral("000900000021R"), "5", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    if (c.idReparto) {
      base->Ejecutar(QStringLiteral("UPDATE V_MV_CPTE SET IDREPARTO = %1 WHERE TC = 'RM' AND IDCOMPROBANTE = '000900000021R'")
                         .arg(QLatin1String(c.idReparto)));
    }
    Aplicado("RM", c.clave);
    EXPECT_EQ(ChequeosDe(*w).RepartoPorRemito(), c.enReparto);
  }
}

TEST_P(ChequeoReparto, AnInvoiceOfADeliveryNoteTakesOnlyItsArticles) {
  ASSERT_NO_FATAL_FAILURE(TipoYCuenta("FC", "2101"));
  Aplicado("RM", QStringLiteral("000900000021R"));
  puesto.operador.Limpiar();
  ValidaCodigo(1, QStringLiteral("6"));
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
  EXPECT_FALSE(w->Comprobante.ErrorValidacion);
  puesto.operador.Limpiar();
  ValidaCodigo(2, QStringLiteral("9"));
  EXPECT_THAT(Mensajes(), ::testing::HasSubstr("En la facturacion de Remitos no puede incluir articulos que no se hayan "
                                                "informado en el Remito original"));
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
}

TEST_P(ChequeoReparto, AnArticleNotOnTheOrderIsInvoicedOnlyWhenTheOperatorSaysSo) {
  ASSERT_NO_FATAL_FAILURE(TipoYCuenta("FC", "1004"));
  Aplicado("NP", QStringLiteral("000900000001X"));
  const QString pregunta = QStringLiteral("El Articulo que esta introduciendo no existe en el pedido, es esto correcto?");
  struct Caso {
    const char* codigo;
    int respuesta;     // to the question, when it is asked
    bool preguntado;
    bool aceptado;
  } casos[] = {{"6", ui::vbNo, false, true}, {"9", ui::vbNo, true, false}, {"9", ui::vbYes, true, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.codigo) + (c.respuesta == ui::vbYes ? " yes" : " no"));
    puesto.operador.Limpiar();
    puesto.operador.ResponderMsgBox(c.respuesta, pregunta);
    ValidaCodigo(1, QString::fromLatin1(c.codigo));
    const auto cajas = puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox);
    const bool preguntado = !cajas.empty() && cajas.front().prompt == pregunta;
    EXPECT_EQ(preguntado, c.preguntado) << Mensajes();
    if (preguntado) {
      EXPECT_EQ(cajas.front().titulo, QStringLiteral("Facturacion de Notas de Pedido"));
    }
    EXPECT_EQ(w->Comprobante.ErrorValidacion, !c.aceptado) << Mensajes();
    if (!c.aceptado) {
      EXPECT_THAT(Mensajes(), ::testing::HasSubstr("El codigo 9No se encuentra en el remito original"));
    }
  }
}

TEST_P(ChequeoReparto, WhatAVoucherStillHasToDeliver) {
  // Article 6 of the delivery note carried by a trip: 2 on the note. Article 9 of the note sent by
  // transport: 1 on it, 1 moved by its stock row.
  struct Caso {
    const char* nombre;
    const char* tc;
    const char* clave;
    const char* articulo;
    const char* movido;  // a stock row of the voucher moving this quantity, first; nullptr: none
    double pendiente;
  } casos[] = {
      {"nothing delivered", "RM", "000900000021R", "6", nullptr, 2},
      {"delivered in full", "RM", "000900000003R", "9", nullptr, 0},
      {"no line of the article", "RM", "000900000021R", "9", nullptr, 0},
      {"part delivered", "RM", "000900000021R", "6", "-1.5", 0.5},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    if (c.movido) {
      base->Ejecutar(QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SECUENCIA, FECHA, IDCAJA, "
                                    "IDDEPOSITO, IDARTICULO, DESCRIPCION, IDUNIDAD, CANTIDAD, CANTIDADUD, IDUNIDADBASE, "
                                    "CUENTAPROVEEDOR, UNEGOCIO, REVISADO) VALUES ('%1', '%2', 0, 1, '11/06/2026', '   1', "
                                    "'   1', '                        6', 'AGUA MINERAL 2 LITROS', '   1', %3, %3, '   1', "
                                    "'2101', '   1', 0)")
                         .arg(QLatin1String(c.tc), QLatin1String(c.clave), QLatin1String(c.movido)));
    }
    EXPECT_DOUBLE_EQ(ChequeosDe(*w).CantRepartoPend(QString::fromLatin1(c.tc), QString::fromLatin1(c.clave), QString::fromLatin1(c.articulo)),
                     c.pendiente);
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, ChequeoReparto, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
