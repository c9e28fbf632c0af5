// The task extra-data dialog on the demo company, on both engines, with real keys: the technician
// and the dates checked on Enter, F2 giving back what the Part's accept rules give, F5 on the
// field last in focus, and the notes: formatted with the toolbar, kept as RTF through a save and a
// reload, corrected in place by the Spanish dictionary. And the dialog the program installs for
// the voucher's task lines.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include "app/lib/Servicios.h"
#include "dialogs/DialogoDemo.h"
#include "dialogs/widgets/FrmDatosAdicTareas.h"
#include "dialogs/widgets/Servicios.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/widgets/RichTextBox.h"
#include "voucher/form/ProgramaDemo.h"
#include "voucher/form/servicios/ServiciosTareas.h"

namespace {

using dialogs::FrmDatosAdicTareas;

class Tareas : public qxtest::DialogoDemo<FrmDatosAdicTareas> {
 protected:
  // A new dialog filled as the voucher window fills it, shown and active.
  FrmDatosAdicTareas& Carga(const QString& notas = QString(), const QString& inicio = QString(),
                            const QString& fin = QString(), const QString& tecnico = QString()) {
    dlg = std::make_unique<FrmDatosAdicTareas>();
    dlg->CodigoTarea = QStringLiteral("4050");
    dlg->Descripcion = QStringLiteral("SERVICE DE EQUIPO EN DOMICILIO");
    dlg->DatosAdicionales = notas;
    dlg->FechaEstInicio = inicio;
    dlg->FechaEstFin = fin;
    dlg->IdTecnico = tecnico;
    dlg->FechaInicioComprobante = QStringLiteral("15/06/2026");
    dlg->Form_Load();
    dlg->show();
    QApplication::setActiveWindow(dlg.get());
    QApplication::processEvents();
    return *dlg;
  }
  QLineEdit* Campo(const char* dataField) const { return dlg->Campo(QString::fromLatin1(dataField)); }
  // The field clicked, its text replaced by typing `texto`, then Enter.
  void Escribe(QLineEdit* campo, const QString& texto) {
    campo->setFocus();
    QApplication::processEvents();
    campo->selectAll();
    if (texto.isEmpty()) qxtest::Pulsa(Qt::Key_Delete);
    qxtest::Escribe(texto);
  }
  void Teclea(QLineEdit* campo, const QString& texto) {
    campo->setFocus();
    QApplication::processEvents();
    campo->selectAll();
    qxtest::Pulsa(Qt::Key_Delete);
    qxtest::Teclea(texto);
  }
  // Typed at the end of the notes.
  void Notas(const QString& texto) {
    QTextCursor fin = dlg->txtRtf->textCursor();
    fin.movePosition(QTextCursor::End);
    dlg->txtRtf->setTextCursor(fin);
    dlg->txtRtf->setFocus();
    QApplication::processEvents();
    qxtest::Teclea(texto);
  }
  void Selecciona(int desde, int hasta) {
    QTextCursor c(dlg->txtRtf->document());
    c.setPosition(desde);
    c.setPosition(hasta, QTextCursor::KeepAnchor);
    dlg->txtRtf->setTextCursor(c);
  }
  void Boton(const char* clave) { dlg->Boton(QString::fromLatin1(clave))->trigger(); }
};

TEST_P(Tareas, EnterChecksTheTechnicianAndTheDates) {
  Carga();
  const struct {
    const char* campo;
    const char* texto;
    const char* mensaje;  // nullptr: accepted, the focus moves on
    const char* tecnico;  // the name label after it (nullptr: not looked at)
  } casos[] = {
      {"IdTecnico", "99", "El Técnico informado no Existe!!!", nullptr},
      {"IdTecnico", "1", nullptr, "JUAN PEREZ"},
      {"IdTecnico", "", nullptr, "..."},
      {"FechaEstInicio", "31/02/2026", "La Fecha Ingresada no es válida!!!", nullptr},
      {"FechaEstInicio", "14/06/2026", "La fecha estimada de Inicio no puede ser menor a la del movimiento", nullptr},
      {"FechaEstInicio", "15/06/2026", nullptr, nullptr},
      {"FechaEstInicio", "", nullptr, nullptr},
      {"FechaEstInicio", "17/06/2026", nullptr, nullptr},
      {"FechaEstFin", "16/06/2026", "La fecha estimada de fin no puede ser menor a la del inicio", nullptr},
      {"FechaEstFin", "17/06/2026", nullptr, nullptr},
      {"FechaEstFin", "", nullptr, nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.campo) + " = " + c.texto);
    puesto.operador.Limpiar();
    QLineEdit* campo = Campo(c.campo);
    Escribe(campo, QString::fromUtf8(c.texto));
    if (c.mensaje) {
      ASSERT_EQ(puesto.operador.Mensajes(), QStringList{QString::fromUtf8(c.mensaje)});
      EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Aviso al operador..."));
      EXPECT_EQ(puesto.operador.Ultima().icono, ui::vbCritical);
      EXPECT_TRUE(dlg->lHayError);
      EXPECT_EQ(QApplication::focusWidget(), campo);
      EXPECT_EQ(campo->text(), QString::fromUtf8(c.texto));
    } else {
      EXPECT_TRUE(puesto.operador.Mensajes().isEmpty());
      EXPECT_FALSE(dlg->lHayError);
      EXPECT_NE(QApplication::focusWidget(), campo);
    }
    if (c.tecnico) {
      EXPECT_EQ(dlg->LblResponsable->text(), QString::fromUtf8(c.tecnico));
    }
  }
}

TEST_P(Tareas, AnEndDateWithoutAStartGoesToTheErrorDialogWhoseAnswerDecides) {
  Carga();
  const struct {
    int respuesta;
    bool rechazado;
  } casos[] = {{ui::vbIgnore, true}, {ui::vbAbort, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.respuesta);
    puesto.operador.Limpiar();
    puesto.operador.ResponderMsgBox(c.respuesta);
    if (c.rechazado) puesto.operador.ResponderMsgBox(ui::vbOK);
    Escribe(Campo("FechaEstFin"), QStringLiteral("20/06/2026"));
    EXPECT_TRUE(puesto.operador.Mostradas().at(0).titulo.contains(QLatin1String("CAMPO_VALIDA")));
    EXPECT_EQ(dlg->lHayError, c.rechazado);
    if (c.rechazado) {
      EXPECT_EQ(puesto.operador.Mensajes().value(1), QStringLiteral("La fecha estimada de fin no puede ser menor a la del inicio"));
    }
    EXPECT_EQ(puesto.operador.Pendientes(), 0);
  }
}

TEST_P(Tareas, F2GivesBackWhatTheFieldsHoldUnderTheAcceptRules) {
  Carga(QString(), QStringLiteral("16/06/2026"), QStringLiteral("18/06/2026"), QStringLiteral("1"));
  EXPECT_EQ(dlg->lblTarea->text(), QStringLiteral("4050 - SERVICE DE EQUIPO EN DOMICILIO"));
  EXPECT_EQ(Campo("IdTecnico")->text(), QStringLiteral("1"));
  EXPECT_EQ(dlg->LblResponsable->text(), QStringLiteral("..."));
  Teclea(Campo("FechaEstInicio"), QString());  // emptied: the caller's date comes back
  Teclea(Campo("FechaEstFin"), QStringLiteral("  "));
  Teclea(Campo("IdTecnico"), QString());
  qxtest::Pulsa(Qt::Key_F2);
  EXPECT_FALSE(dlg->isVisible());
  EXPECT_EQ(dlg->FechaEstInicio, QStringLiteral("16/06/2026"));
  EXPECT_EQ(dlg->FechaEstFin, QStringLiteral("  "));
  EXPECT_EQ(dlg->IdTecnico, QString());
  EXPECT_TRUE(puesto.operador.Mostradas().empty());

  // A wrong date typed and accepted without Enter comes back as typed.
  Carga();
  Teclea(Campo("FechaEstInicio"), QStringLiteral("99/99/2026"));
  Notas(QStringLiteral("listo"));
  qxtest::Pulsa(Qt::Key_F2);  // from the notes
  EXPECT_EQ(dlg->FechaEstInicio, QStringLiteral("99/99/2026"));
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
}

TEST_P(Tareas, F5LooksUpTheFieldLastInFocus) {
  Carga(QString(), QStringLiteral("16/06/2026"));
  // Before any field had the focus: the end date, through the date picker, then checked.
  dlg->txtRtf->setFocus();
  QApplication::processEvents();
  puesto.operador.ResponderInputBox(QStringLiteral("20/06/2026"), QStringLiteral("Ingrese la fecha"));
  qxtest::Pulsa(Qt::Key_F5);
  EXPECT_EQ(Campo("FechaEstFin")->text(), QStringLiteral("20/06/2026"));
  EXPECT_EQ(puesto.operador.Pendientes(), 0);
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty());
  // A cancelled picker changes nothing and checks nothing.
  puesto.operador.CancelarInputBox();
  qxtest::Pulsa(Qt::Key_F5);
  EXPECT_EQ(Campo("FechaEstFin")->text(), QStringLiteral("20/06/2026"));
  // A date the check refuses: its message, the focus stays in the field.
  Campo("FechaEstInicio")->setFocus();
  QApplication::processEvents();
  puesto.operador.ResponderInputBox(QStringLiteral("10/06/2026"));
  qxtest::Pulsa(Qt::Key_F5);
  EXPECT_EQ(puesto.operador.Mensajes(),
            QStringList{QStringLiteral("La fecha estimada de Inicio no puede ser menor a la del movimiento")});
  EXPECT_EQ(QApplication::focusWidget(), Campo("FechaEstInicio"));
}

TEST_P(Tareas, BoldBulletedNotesSurviveASaveAndAReload) {
  Carga(QStringLiteral("{\\rtf1\\ansi Revisar el equipo d'Agostino\\par}"));
  EXPECT_EQ(dlg->txtRtf->toPlainText(), QStringLiteral("Revisar el equipo dAgostino"));
  EXPECT_EQ(dlg->txtRtf->textCursor().position(), dlg->txtRtf->toPlainText().size());
  Notas(QStringLiteral(" y l'adaptador"));
  qxtest::Pulsa(Qt::Key_Return, QStringLiteral("\r"));
  Notas(QStringLiteral("Llevar cables"));
  Selecciona(0, 7);  // "Revisar"
  Boton("Bold");
  const int segunda = dlg->txtRtf->document()->findBlockByNumber(1).position();
  Selecciona(segunda, segunda + 5);
  Boton("Bullets");
  Boton("Center");
  qxtest::Pulsa(Qt::Key_F2);
  const QString rtf = dlg->DatosAdicionales;
  ASSERT_TRUE(rtf.startsWith(QLatin1String("{\\rtf1")));
  EXPECT_TRUE(rtf.contains(QLatin1String("l'adaptador")));  // typed apostrophes come back

  // Stored as the voucher stores it and opened again.
  Carga(rtf);
  const QTextDocument& doc = *dlg->txtRtf->document();
  ASSERT_EQ(doc.blockCount(), 2);
  EXPECT_EQ(doc.findBlockByNumber(0).text(), QStringLiteral("Revisar el equipo dAgostino y ladaptador"));
  EXPECT_EQ(doc.findBlockByNumber(1).text(), QStringLiteral("Llevar cables"));
  Selecciona(0, 7);
  EXPECT_TRUE(dlg->txtRtf->SelBold());
  Selecciona(8, 10);
  EXPECT_FALSE(dlg->txtRtf->SelBold());
  EXPECT_EQ(doc.findBlockByNumber(0).textList(), nullptr);
  ASSERT_NE(doc.findBlockByNumber(1).textList(), nullptr);
  EXPECT_EQ(doc.findBlockByNumber(1).textList()->format().style(), QTextListFormat::ListDisc);
  EXPECT_TRUE(doc.findBlockByNumber(1).blockFormat().alignment() & Qt::AlignHCenter);
  // The toggles: a bold selection loses it, bullets go off.
  Selecciona(0, 7);
  Boton("Bold");
  EXPECT_FALSE(dlg->txtRtf->SelBold());
  const int otraVez = doc.findBlockByNumber(1).position();
  Selecciona(otraVez + 1, otraVez + 3);
  Boton("Bullets");
  EXPECT_EQ(doc.findBlockByNumber(1).textList(), nullptr);
}

TEST_P(Tareas, TheSpellCheckCorrectsWordsInPlaceKeepingTheirFormat) {
  Carga();
  Notas(QStringLiteral("Instalacion del equipo conprado"));
  Selecciona(0, 11);
  Boton("Bold");
  puesto.operador.ResponderInputBox(QStringLiteral("Instalación"), QStringLiteral("\"Instalacion\" no esta en el diccionario"));
  puesto.operador.ResponderInputBox(QStringLiteral("comprado"), QStringLiteral("\"conprado\""));
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("La revision ortografica ha finalizado."));
  Boton("Spell Check");
  EXPECT_EQ(puesto.operador.Pendientes(), 0);
  EXPECT_EQ(dlg->txtRtf->toPlainText(), QStringLiteral("Instalación del equipo comprado"));
  EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Corrector ortografico"));
  Selecciona(0, 11);
  EXPECT_TRUE(dlg->txtRtf->SelBold());
  Selecciona(12, 15);
  EXPECT_FALSE(dlg->txtRtf->SelBold());
  // An empty answer ends the check there.
  Notas(QStringLiteral(" kjqx zzqw"));
  puesto.operador.CancelarInputBox(QStringLiteral("\"kjqx\""));
  puesto.operador.ResponderMsgBox(ui::vbOK);
  Boton("Spell Check");
  EXPECT_EQ(puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::InputBox).size(), 3u);
  EXPECT_TRUE(dlg->txtRtf->toPlainText().endsWith(QLatin1String(" kjqx zzqw")));
}

TEST_P(Tareas, TheProgramsDialogGivesTheTaskLineItsValues) {
  app::RegistraServicios();
  puesto.operador.GuionModal(QStringLiteral("FrmDatosAdicTareas"), [](QObject* ventana) {
    auto* d = qobject_cast<FrmDatosAdicTareas*>(ventana);
    EXPECT_EQ(d->Campo(QStringLiteral("IdTecnico"))->text(), QStringLiteral("2"));
    d->Campo(QStringLiteral("FechaEstFin"))->setText(QStringLiteral("19/06/2026"));
    d->txtRtf->setPlainText(QStringLiteral("Cambiar el filtro"));
    d->CmdAceptar->click();
    return 1;
  });
  voucher::DatosAdicTarea datos{QStringLiteral("4050"), QStringLiteral("SERVICE"), QString(),
                                QStringLiteral("16/06/2026"), QString(), QStringLiteral("2"),
                                QStringLiteral("15/06/2026")};
  voucher::ServiciosTareas::Actual().FrmDatosAdicTareas(datos);
  EXPECT_EQ(datos.FechaEstFin, QStringLiteral("19/06/2026"));
  EXPECT_EQ(datos.FechaEstInicio, QStringLiteral("16/06/2026"));
  EXPECT_EQ(datos.IdTecnico, QStringLiteral("2"));
  QTextDocument leido;
  ui::RtfADocumento(datos.DatosAdicionales, leido);
  EXPECT_EQ(leido.toPlainText(), QStringLiteral("Cambiar el filtro"));
}

INSTANTIATE_TEST_SUITE_P(Motores, Tareas, qxtest::kMotores, qxtest::NombreMotorParam);

TEST(TextoRtf, ForeignGroupsAreSkippedAndTheirTextKept) {
  QTextDocument d;
  ui::RtfADocumento(QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}"
                                   "{\\*\\generator Otro 1.0;}{\\stylesheet{\\s0 Normal;}}\\viewkind4\\uc1"
                                   "\\pard\\sa200 Nota {\\cf1\\b urgente}\\b0 : {\\field{\\fldinst HYPERLINK}{\\fldrslt ver}}"
                                   " ma\\'f1ana \\u8364? 10\\par\\pard\\qr\\i fin\\par}"),
                   d);
  EXPECT_EQ(d.toPlainText(), QStringLiteral("Nota urgente: HYPERLINKver mañana € 10\nfin"));
  QTextCursor c(&d);
  c.setPosition(7);
  EXPECT_GE(c.charFormat().fontWeight(), QFont::Bold);
  EXPECT_EQ(c.charFormat().foreground().color(), QColor(255, 0, 0));
  EXPECT_TRUE(d.findBlockByNumber(1).blockFormat().alignment() & Qt::AlignRight);
  // What the writer makes reads back the same, characters beyond Windows-1252 included.
  QTextDocument otra;
  ui::RtfADocumento(ui::DocumentoARtf(d), otra);
  EXPECT_EQ(otra.toPlainText(), d.toPlainText());
  QTextCursor k(&otra);
  k.setPosition(7);
  EXPECT_EQ(k.charFormat().foreground().color(), QColor(255, 0, 0));
  QTextDocument griego;
  griego.setPlainText(QStringLiteral("Ωmega {x} \\ y"));
  QTextDocument vuelta;
  ui::RtfADocumento(ui::DocumentoARtf(griego), vuelta);
  EXPECT_EQ(vuelta.toPlainText(), QStringLiteral("Ωmega {x} \\ y"));
  // Notes stored before they were kept as RTF open as plain text.
  ui::RtfADocumento(QStringLiteral("INCLUYE TRASLADO"), vuelta);
  EXPECT_EQ(vuelta.toPlainText(), QStringLiteral("INCLUYE TRASLADO"));
}

}  // namespace
