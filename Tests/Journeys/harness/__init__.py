"""Runs the real programs for the journeys; Docs/Testing.md explains how to write one."""
from .client import Client, Control, DriverError
from .gallery import Gallery
from .program import BUILD, ProgramError, wait_until
from .server import Server, ServerError
