-- Mail on the demo company: contacts with mail addresses on the customers 2101 (one) and 2102
-- (two), with the vouchers whose mails each receives; the mail rules of invoices and budgets,
-- shown for review before sending and shipped inactive (BAJA 1: set it to 0 to mail every saved
-- invoice or budget); and the company's mail account on the local mail server of
-- tools/qx_smtp_local (127.0.0.1, port 44325, STARTTLS).
INSERT INTO MA_CONTACTOS (IDCONTACTO, NOMBRE_Y_APELLIDO, TELEFONO, EMAIL, CARGO, CELULAR, CUENTAREL, MAILPGCB, MAILOT, MAILOC)
  VALUES (3751, 'LAURA GIMENEZ', '0261-420-1111', 'compras@losandes.com.ar', 'COMPRAS', '261-555-0101', '2101', 1, 0, 0);
INSERT INTO MA_CONTACTOS (IDCONTACTO, NOMBRE_Y_APELLIDO, TELEFONO, EMAIL, CARGO, CELULAR, CUENTAREL, MAILPGCB, MAILOT, MAILOC)
  VALUES (3752, 'MARTIN ROJAS', '0341-455-2021', 'tesoreria@laespiga.com.ar', 'TESORERIA', NULL, '2102', 1, 1, 0);
INSERT INTO MA_CONTACTOS (IDCONTACTO, NOMBRE_Y_APELLIDO, TELEFONO, EMAIL, CARGO, CELULAR, CUENTAREL, MAILPGCB, MAILOT, MAILOC)
  VALUES (3753, 'SOFIA PAEZ', '0341-455-2020', 'administracion@laespiga.com.ar', NULL, '341-555-0303', '2102', 1, 0, 1);
INSERT INTO MA_CONTACTOS_CUENTAS (IDCONTACTO, CUENTA) VALUES (3751, '2101');
INSERT INTO MA_CONTACTOS_CUENTAS (IDCONTACTO, CUENTA) VALUES (3752, '2102');
INSERT INTO MA_CONTACTOS_CUENTAS (IDCONTACTO, CUENTA) VALUES (3753, '2102');
INSERT INTO V_MA_EMAIL (ID, EVENTO, EMAIL, CODIGOACTIVADOR, BAJA, SINCONFIRMACION, DE, PARA, ASUNTO, MENSAJE)
  VALUES (3751, 'FACTURAS', 'ventas@empresa-demo.com.ar', 'FC', 1, 0, 'ventas@empresa-demo.com.ar', 'ventas@empresa-demo.com.ar',
          'Factura ', 'Le enviamos adjunta su factura. Muchas gracias por su compra.');
INSERT INTO V_MA_EMAIL (ID, EVENTO, EMAIL, CODIGOACTIVADOR, BAJA, SINCONFIRMACION, DE, PARA, ASUNTO, MENSAJE)
  VALUES (3752, 'PRESUPUESTOS', 'ventas@empresa-demo.com.ar', 'PR', 1, 0, 'ventas@empresa-demo.com.ar', NULL,
          'Presupuesto ', 'Le enviamos el presupuesto solicitado.');
INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', 'email_server', 'OTRO', '', 0);
INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', 'email_usuario', 'ventas@empresa-demo.com.ar', '', 0);
INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', 'email_password', 'correo-demo', '', 0);
INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', 'eMail_OtroServer', '127.0.0.1', '', 0);
INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', 'email_puerto', '44325', '', 0);
INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES ('DATOS', 'eMail_De', 'ventas@empresa-demo.com.ar', '', 0);
