#pragma once
// The sales window on a test database, shown and active, for the loading from pending vouchers:
// the operator presses the "Pendientes" menu's keys as the window system hands them; the voucher
// query window is a fake installed in the voucher engine that records the kind and the
// condition it was given and returns the choice the case names; the window's own acceptance
// reads the chosen source, and the statements it sends tell what reached it; the consolidated
// selection and the mutual-aid items are fakes that record what reached them (they are built
// apart); the autosave records its calls and whether the window was unlocked then.
#include <gmock/gmock.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QWindow>
#include <functional>
#include <memory>
#include <vector>

#include "controls/widgets/UtilTql.h"
#include "support/ControlesVentana.h"
#include "data/DB_Dll.h"
#include "lookup/Lib_ClsCons3.h"
#include "lookup/widgets/Pantallas.h"
#include "platform/ui/Toolbar.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/Puesto.h"
#include "support/ServiciosComprobanteFalso.h"
#include "support/VentanaVentas.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/PuertosVentana.h"
#include "voucher/form/servicios/ServiciosAutoguardado.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "support/MenuDeVentana.h"

// The window system's key, as Qt's own test library hands it (QtGui exports it for that).
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods, const QString& text = QString(),
                                    bool autorep = false, ushort count = 1);

namespace qxtest {

// What the query window was given, and what it chose.
struct ConsultaHecha {
  QString TC, Filtro;
};

class ConsultaComprobantesFalsa : public voucher::VentanaConsultaComprobantes {
 public:
  explicit ConsultaComprobantesFalsa(std::function<void(voucher::VentanaConsultaComprobantes&)> elige)
      : elige_(std::move(elige)) {}
  void MostrarModal() override { elige_(*this); }

 private:
  std::function<void(voucher::VentanaConsultaComprobantes&)> elige_;
};

// The window's consolidated selection, recorded as its lookup of the pending sources shows (Abre).
struct CargaPendientesFalsa {
  std::vector<ConsultaHecha> selecciones;
  QStringList pasos;
};

// A read of the chosen source by the acceptance, as the statement sent shows it: the table, the
// key, the complement and the type (at the width of the stored code).
struct LecturaOrigen {
  QString Tabla, TC, IdComprobante, IdComplemento;
};

// The acceptance's reads of the sources among the statements `traza` holds, in order.
inline std::vector<LecturaOrigen> LecturasOrigen(const QStringList& traza) {
  static const QRegularExpression kLectura(
      QStringLiteral("FROM\\s+\"?(V_MV_CPTE|V_MV_STOCK)\"?\\s.*IDCOMPROBANTE = '([^']*)' AND IDCOMPLEMENTO = (-?\\d+) AND TC = '([^']*)'"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  std::vector<LecturaOrigen> lecturas;
  for (const QString& s : traza) {
    const QRegularExpressionMatch m = kLectura.match(s);
    if (m.hasMatch()) lecturas.push_back({m.captured(1).toUpper(), m.captured(4), m.captured(2), m.captured(3)});
  }
  return lecturas;
}

// The autosave: each call, with the window's lock as it stood.
class AutoguardadoCarga : public AutosaveFalso {
 public:
  void GuardaAutosave(voucher::VentanaComprobante& ventana, ui::FlexGrid&, bool forzar) override {
    auto* w = dynamic_cast<voucher::FrmMvVentas*>(&ventana);
    llamadas.push_back({qxtest::Barra(*w, QStringLiteral("TbrCargaCpte"))->Enabled(), forzar});
  }
  struct Llamada {
    bool desbloqueada, forzada;
  };
  std::vector<Llamada> llamadas;
};

class BancoCarga {
 public:
  // The session on `base`, the window with an invoice, a delivery note and an order type, shown
  // and active; the fakes in place. `elige` is the operator's choice in the query window.
  void Abre(const BaseTemporal& base) {
    voucher::ServiciosAutoguardado::Instalar(&autosave);
    AbreSesionVentas(base);
    lookup::InstalaConsultas();
    // The list of the consolidated selection: its type (TC = '..') and statement recorded as a
    // step "selecciona", closed without a choice.
    puesto.operador.GuionModal(QStringLiteral("Lib_FrmCons3"), [this](QObject*) {
      const QString sql = lookup::Lib_ClsCons3::Actual().UltimaSentencia();
      static const QRegularExpression kTipo(QStringLiteral("TC = '([^']*)'"));
      carga.selecciones.push_back({kTipo.match(sql).captured(1), sql});
      carga.pasos << QStringLiteral("selecciona");
      return 0;
    });
    w = VentanaVentas();
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(QStringLiteral("Remito") + QString(30, QLatin1Char(' ')) + QStringLiteral("RM"));
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(QStringLiteral("Nota de Pedido") + QString(30, QLatin1Char(' ')) + QStringLiteral("NP"));
    // The transport delivery note: its type keeps the transport start mode on.
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(QStringLiteral("Remito de Transporte") + QString(30, QLatin1Char(' ')) + QStringLiteral("RM-O"));
    w->gCmnCpte().CreaConsultaComprobantes = [this] {
      return std::make_unique<ConsultaComprobantesFalsa>([this](voucher::VentanaConsultaComprobantes& v) {
        consultas.push_back({v.TC, v.Filtro});
        if (alConsultar) alConsultar();
        v.NroComprobante = eleccion;
        v.IdComplemento = complemento;
        v.Proveedor = QStringLiteral("P0001");
      });
    };
    w->show();
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    ModGlobal::Estado().DbDllPrincipal().gCnn.SetStatementTrace([this](const QString& s) { traza << s; });
  }
  ~BancoCarga() {
    ModGlobal::Estado().DbDllPrincipal().gCnn.SetStatementTrace(nullptr);
    if (w) w->hide();
    w.reset();
  }
  // The acceptance's reads of the chosen sources since the bank opened (or `traza` was cleared).
  std::vector<LecturaOrigen> Lecturas() const { return LecturasOrigen(traza); }

  void Tipo(const char* tc) {
    for (int i = 0; i < qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->count(); ++i) {
      if (qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->itemText(i).split(QLatin1Char(' '), Qt::SkipEmptyParts).last() == QLatin1String(tc)) {
        qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->setCurrentIndex(i);
      }
    }
  }
  // A key pressed and released at the active window, as the window system hands it.
  void Pulsa(int tecla, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWindow* destino = w->windowHandle();
    qt_handleKeyEvent(destino, QEvent::KeyPress, tecla, mods);
    qt_handleKeyEvent(destino, QEvent::KeyRelease, tecla, mods);
    QApplication::processEvents();
  }
  // A menu item without a shortcut, clicked.
  void Elige(QAction* item) {
    item->trigger();
    QApplication::processEvents();
  }
  bool Desbloqueada() {
    return qxtest::Barra(*w, QStringLiteral("TbrCargaCpte"))->Enabled() && w->Comando.KeyPreview && qxtest::Control<controls::UtilTql>(*w, QStringLiteral("UtilTql1"))->GrabarEnabled() && qxtest::MenuDe(*w, "MnuOperaciones")->isEnabled();
  }

  Puesto puesto;
  AutoguardadoCarga autosave;
  CargaPendientesFalsa carga;
  std::unique_ptr<voucher::FrmMvVentas> w;
  std::vector<ConsultaHecha> consultas;
  QString eleccion, complemento;
  std::function<void()> alConsultar;
  QStringList traza;  // every statement sent on the main connection
};

}  // namespace qxtest
