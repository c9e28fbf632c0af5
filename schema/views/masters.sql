-- Views of the master data: the customers and suppliers of the account master, and the balances
-- of the accounts read from their vouchers. Credit notes and receipts ("NC", "NCFP", "RC") are
-- credits; every other voucher with an outstanding balance is a debt.
CREATE VIEW VT_CLIENTES AS SELECT * FROM MA_CUENTAS WHERE TIPOVISTA = 'CL';
CREATE VIEW VT_PROVEEDORES AS SELECT * FROM MA_CUENTAS WHERE TIPOVISTA = 'PR';

-- Open (unpaid) vouchers with their outstanding balance and seller.
CREATE VIEW VE_CPTES_IMPAGOS AS
  SELECT TC, IDCOMPROBANTE, CUENTA, IDVENDEDOR, SALDO FROM V_MV_CPTE
  WHERE TC NOT IN ('NC', 'NCFP', 'RC') AND ISNULL(SALDO, 0) <> 0;

-- Credit vouchers not yet applied, with their pending balance and seller.
CREATE VIEW VE_CPTES_CREDITOS_PENDIENTES AS
  SELECT TC, IDCOMPROBANTE, CUENTA, IDVENDEDOR, SALDO FROM V_MV_CPTE
  WHERE TC IN ('NC', 'NCFP', 'RC') AND ISNULL(SALDO, 0) <> 0;

-- The balance of each account: its debts less its pending credits.
CREATE VIEW Ve_SaldosCta AS
  SELECT CUENTA AS Cuenta, SUM(CASE WHEN TC IN ('NC', 'NCFP', 'RC') THEN -SALDO ELSE SALDO END) AS Saldo
  FROM V_MV_CPTE WHERE ISNULL(SALDO, 0) <> 0 GROUP BY CUENTA;
