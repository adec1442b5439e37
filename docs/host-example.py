#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A host program that drives the calculator over the user's session bus (Debian: python3-dbus).

Usage: host-example.py [BUS_NAME]   (default COMQuorix.clsQuorix)

The bus starts the calculator when its service file is registered (COMQuorix --regserver).
"""
import sys

import dbus

SERVICE = sys.argv[1] if len(sys.argv) > 1 else "COMQuorix.clsQuorix"
FACTORY_PATH = "/" + SERVICE.replace(".", "/").replace("-", "_")


def main():
    bus = dbus.SessionBus()
    factory = dbus.Interface(bus.get_object(SERVICE, FACTORY_PATH), SERVICE + ".Factory")
    path = factory.CreateInstance()
    calculator = dbus.Interface(bus.get_object(SERVICE, path), SERVICE + ".Instance")
    try:
        # Members are found without regard to case; values convert as the calculator's own code
        # converts them (2.5 given to a whole-number property becomes 2: halves go to the even one).
        calculator.Let("VC", 250.0)
        calculator.Let("noofpoints", 2.5)
        calculator.Let("Language", "FRE")
        calculator.Let("Metric", True)
        for name in ("vc", "NoOfPoints", "Language"):
            print(f"{name} = {calculator.Get(name.upper())}")

        # Call(name, arguments) -> (result, arguments as the member left them): every argument is
        # passed by reference.
        result, arguments = calculator.Call(
            "Populate_QRGM_Struct", [dbus.Int32(0), dbus.Int32(12), 0.15, " P25 ", 2.0])
        print(f"Populate_QRGM_Struct -> {bool(result)}, arguments {[a for a in arguments]}")

        calculator.Call("ShowMainForm", [])
        print("ShowMainForm called")

        # A member the class does not have: error 438, carried in the error name.
        try:
            calculator.Get("Speed")
        except dbus.DBusException as error:
            print(f"Missing property -> {error.get_dbus_name()}: {error.get_dbus_message()}")
    finally:
        # The calculator stays open while one of its windows is loaded.
        calculator.Release()


if __name__ == "__main__":
    main()
