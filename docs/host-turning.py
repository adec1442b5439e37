#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A host program that opens the turning family's calculators over the session bus (python3-dbus).

Usage: host-turning.py [BUS_NAME]   (default COMQuorix.clsQuorix)

Formula 30 opens the parting and grooving calculator, 50 the threading calculator, each with the
host's values in its boxes, its lists limited to the host's grade and the product names in its title.
See docs/hosts.md for every code and value.
"""
import sys

import dbus

SERVICE = sys.argv[1] if len(sys.argv) > 1 else "COMQuorix.clsQuorix"
INTERFACE = SERVICE.replace("-", "_")
FACTORY_PATH = "/" + INTERFACE.replace(".", "/")
WAIT_FOR_THE_USER = 24 * 60 * 60  # seconds: a message box waits for the user


def main():
    bus = dbus.SessionBus()
    factory = dbus.Interface(bus.get_object(SERVICE, FACTORY_PATH), INTERFACE + ".Factory")
    instance = bus.get_object(SERVICE, factory.CreateInstance())
    calculator = dbus.Interface(instance, INTERFACE)
    properties = dbus.Interface(instance, dbus.PROPERTIES_IFACE)
    try:
        def put(**values):
            for name, value in values.items():
                properties.Set(INTERFACE, name, value)

        # Parting and grooving: a bar of 80 mm parted to 40 mm with a 3 mm insert.
        put(Formula=dbus.Int16(30), Metric=True, Grade="GC20", fn=0.15, d=80.0, D2=40.0, a=5.0,
            re=0.4, re2=0.2, la=3.0, n_max=2500.0, TLife=20.0, Product1="Parting blade", Product2="GC20 insert")
        opened = calculator.ShowFormTurning(timeout=WAIT_FOR_THE_USER)
        print(f"ShowFormTurning parting and grooving -> {bool(opened)}")

        # Threading: an external metric thread M20 x 1.5 with a single-point insert.
        put(Formula=dbus.Int16(50), Grade="XC20", ThreadType="MM", Pitch=1.5, TPI=0.0,
            NoOfPoints=dbus.Int32(1), Internal=False, d=20.0, Product1="Threading tool", Product2="")
        opened = calculator.ShowFormTurning(timeout=WAIT_FOR_THE_USER)
        print(f"ShowFormTurning threading -> {bool(opened)}")
    finally:
        # The calculator stays open while one of its windows is loaded.
        dbus.Interface(instance, INTERFACE + ".Instance").Release()


if __name__ == "__main__":
    main()
