#pragma once
// The head of an invoice typed as the operator types it on the demo company: the type FC chosen in
// its box, the account 2102 with its Enter, Enter through the header and Shift+Enter into the
// article grid, where the lines follow.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include "platform/ui/widgets/FlexGridView.h"
#include "support/ControlesVentana.h"
#include "voucher/form/ProgramaDemo.h"

namespace qxtest {

inline void TecleaCabeceraFactura(voucher::FrmMvVentas& w) {
  ASSERT_NO_FATAL_FAILURE(EligeTipo(w, "FC"));
  Pulsa(Qt::Key_Return, QStringLiteral("\r"));
  Escribe(QStringLiteral("2102"));
  for (int i = 0; i < 10 && QApplication::focusWidget() != w.CampoEncabezado(QStringLiteral("DOCUMENTONUMERO")); ++i)
    Pulsa(Qt::Key_Return, QStringLiteral("\r"));
  Tecla(QApplication::focusWidget(), Qt::Key_Return, QStringLiteral("\r"), Qt::ShiftModifier);
  ASSERT_EQ(QApplication::focusWidget(), qxtest::Control<ui::FlexGridView>(w, QStringLiteral("MSFlexGrid2")));
}

}  // namespace qxtest
